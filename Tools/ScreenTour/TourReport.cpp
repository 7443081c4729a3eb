/*
 * Turns the tour's measurements into JSON, adding error, string and memory figures read at the
 * moment of the call. Times and memory are rounded to hundredths.
 */
#include "Tools/ScreenTour/TourReport.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "Platform/Core/Log.h"
#include "Platform/Services/Localization.h"

namespace Velmora::Tools {
namespace {

double ToHundredths(double value) {
    return std::round(value * 100) / 100;
}

/// Null for frames that were never measured.
nlohmann::ordered_json Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return nullptr;
    std::ranges::sort(samples);
    // Takes the nearest rank: for 300 samples and a share of 0.5 that is the 150th smallest, at
    // index 149. The share must be above 0, or the index would fall below the start.
    return ToHundredths(samples[static_cast<std::size_t>(std::ceil(share * samples.size())) - 1]);
}

double PeakMebibytes() {
    constexpr double KibibytesEach = 1024;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in KiB, so 524288 becomes 512.
    return usage.ru_maxrss / KibibytesEach;
}

} // namespace

std::string TourReport::ToJson() const {
    return nlohmann::ordered_json{
        {"screens", screens},
        {"errors", Log::ErrorCount()},
        {"missingStrings", Localization::MissingStrings().size()},
        {"startMs", ToHundredths(startMs)},
        {"matchLoadMs", ToHundredths(matchLoadMs)},
        {"frameMsMedian", Percentile(frameMs, 0.5)},
        {"frameMsP99", Percentile(frameMs, 0.99)},
        {"logicMsMedian", Percentile(logicMs, 0.5)},
        {"peakMiB", ToHundredths(PeakMebibytes())},
    }
        .dump();
}

} // namespace Velmora::Tools
