#pragma once

namespace Velmora::Content {

/// The advert manager with its consent form, the house adverts, and the scene in which to try them out.
void RegisterAdverts();

} // namespace Velmora::Content
