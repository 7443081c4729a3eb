#pragma once

#include <string>
#include <vector>

#include "Platform/Services/HostSystem.h"

namespace Velmora {

/// A host whose language can be chosen, and which only notes the pages that it is asked to show.
class HeadlessHost : public HostSystem {
public:
    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> openedUrls;

private:
    SystemLanguage PreferredLanguage() const override { return language; }
    void ShowWebPage(std::string_view url) override { openedUrls.emplace_back(url); }
};

} // namespace Velmora
