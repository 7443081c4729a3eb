/*
 * Supplies the colours of a footballer's look from shared settings assets. Boots, hair and sock
 * accessories each have a table with one entry per enumeration value, while skin is sampled from a
 * gradient. Both kinds must be read from their data node before a lookup means anything.
 */
#pragma once

#include "Code/Data/LookColors.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::Graphics {

/// A colour for each member of the enumeration T. T0 is the subclass.
template <class T, class T0>
class AbstractColorList : public SerializedSingletonScriptable<T0> {
public:
    // Throws std::out_of_range for a value outside the table, ParametersCount included.
    Color GetColor(T value) const { return colors.at(ToInt(value)); }
    void Read(const DataNode& data) { data.Require("colors", colors); }

    std::array<Color, ToInt(T::ParametersCount)> colors;
};

class BootColors : public AbstractColorList<Data::BootColor, BootColors> {};
class PlayerHairColors : public AbstractColorList<Data::HairColors, PlayerHairColors> {};
class SockAccessoryColors : public AbstractColorList<Data::SockAccessoryColor, SockAccessoryColors> {};

class SkinColors : public SerializedSingletonScriptable<SkinColors> {
public:
    Color GetColor(int skinColor) const {
        // The cast avoids integer division. With a count of 5, tone 2 samples at 0.4 and the last,
        // tone 4, at 0.8.
        return skinColorsGradient.Evaluate(static_cast<float>(skinColor) / ToInt(Data::SkinColor::ParametersCount));
    }
    void Read(const DataNode& data) { data.Require("skinColorsGradient", skinColorsGradient); }

    Gradient skinColorsGradient;
};

} // namespace Velmora::MatchEngine::Graphics
