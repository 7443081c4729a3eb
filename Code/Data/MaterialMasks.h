#pragma once

// The designs of the kit and logo masks.
namespace Velmora::Data {

// clang-format off
enum class KitMaterialMasks {
    Mask1, Mask2, Mask3, Mask4, Mask5, Mask6, Mask7, Mask8, Mask9, Mask10,
    SupportersKit1,
    ParametersCount,
};

enum class TeamLogoMaterialMasks {
    Mask1, Mask2, Mask3, Mask4, Mask5, Mask6, Mask7, Mask8, Mask9, Mask10,
    Mask11, Mask12, Mask13, Mask14, Mask15, Mask16, Mask17, Mask18, Mask19, Mask20,
    ParametersCount,
};
// clang-format on

} // namespace Velmora::Data
