#pragma once

namespace Velmora::Content {

/// The banners that call a goal, half time and full time, and then go by themselves.
void RegisterAnnouncements();

} // namespace Velmora::Content
