#pragma once

namespace Velmora::Content {

/// The pause, half-time and full-time screens: the score, the figures, and the way on.
void RegisterMatchReports();

} // namespace Velmora::Content
