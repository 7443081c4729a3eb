/*
 * Writes a match report as one line of JSON, with times rounded for reading and the digest kept
 * exact.
 */
#include "Tools/MatchSim/MatchReport.h"

#include <nlohmann/json.hpp>

namespace Velmora::Tools {

namespace {

// Cuts the noise of floating point from the output: 12.34567 becomes 12.346.
double Thousandths(double value) {
    return std::round(value * 1000) / 1000;
}

} // namespace

std::string MatchReport::ToJson() const {
    // The ordered kind keeps the keys as listed, where the plain one would sort them by name. The
    // digest goes out as 16 hexadecimal digits in a string, since many JSON readers hold numbers
    // as doubles and would lose the low bits.
    return nlohmann::ordered_json{
        {"seed", setup.seed},
        {"home", ToString(setup.home.team)},
        {"away", ToString(setup.away.team)},
        {"homeFormation", ToString(setup.home.formation)},
        {"awayFormation", ToString(setup.away.formation)},
        {"finished", finished},
        {"rating", rating},
        {"goals", goals},
        {"shots", shots},
        {"onTarget", onTarget},
        {"saves", saves},
        {"passes", passes},
        {"completedPasses", completedPasses},
        {"possession", possession},
        {"corners", corners},
        {"throwIns", throwIns},
        {"goalKicks", goalKicks},
        {"fouls", fouls},
        {"offsides", offsides},
        {"longestStall", Thousandths(longestStall)},
        {"stallEnd", Thousandths(stallEnd)},
        {"errors", errors},
        {"gameSeconds", Thousandths(gameSeconds)},
        {"cpuSeconds", Thousandths(cpuSeconds)},
        {"digest", fmt::format("{:016x}", digest)},
    }
        .dump();
}

} // namespace Velmora::Tools
