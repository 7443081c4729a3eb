#pragma once

#include <map>
#include <string>

#include "Platform/Core/Enum.h"
#include "Platform/Core/Log.h"

namespace Velmora::Utilities {

class AnimatorEnumHasher {
public:
    using Hashes = std::map<std::string, int, std::less<>>;

    /// The parameter hash of every name of T but the last, which is its count marker.
    template <ScopedEnum T, class AnimatorType>
    static Hashes GetHashes(const AnimatorType& animator) {
        const auto parameters = EnumMembers<T>().first(EnumMembers<T>().size() - 1);
        if (parameters.size() != static_cast<std::size_t>(animator.ParameterCount()))
            Log::Warning(
                "[AnimatorEnumHasher] Animator Parameter Count {} doesnt match with the enum. You may need to fix it.",
                animator.ParameterCount());

        Hashes hashes;
        for (const EnumMember<T>& parameter : parameters)
            hashes.emplace(parameter.name, AnimatorType::StringToHash(parameter.name));
        return hashes;
    }
};

} // namespace Velmora::Utilities

namespace Velmora {
using Utilities::AnimatorEnumHasher;
} // namespace Velmora
