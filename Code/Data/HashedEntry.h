/*
 * Defines a record that carries nothing but a string key.
 */
#pragma once

#include <string>

namespace Velmora::Data {

struct HashedEntry {
    std::string key;
};

} // namespace Velmora::Data
