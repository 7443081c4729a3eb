#pragma once

#include <string>
#include <string_view>

namespace Velmora {

/// The name of a type with its namespaces: "Velmora::Events::EventManager".
template <class T>
constexpr std::string_view QualifiedTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// The name of a type without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = QualifiedTypeName<T>();
    return name.substr(name.rfind(':') + 1);
}

/// A qualified name as the log writes it: "Velmora.Events.EventManager".
std::string Dotted(std::string_view qualifiedName);

} // namespace Velmora
