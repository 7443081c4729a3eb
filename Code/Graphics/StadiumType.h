/*
 * Names the stadium kinds, of which there is one.
 */
#pragma once

namespace Velmora::Graphics {

enum class StadiumType { SmallStadium };

} // namespace Velmora::Graphics
