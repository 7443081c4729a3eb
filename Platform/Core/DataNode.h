#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Enum.h"

namespace Velmora {

/// A missing or malformed asset. The message names the file and the field.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a JSON file (comments are allowed). Whatever does not fit throws a DataError.
///
/// It reads numbers, bool, strings, vectors, colours, curves, gradients, enumerations by name (flags also as an array
/// of names), std::vector, std::array, and any class with a member `void Read(const DataNode&)`.
class DataNode {
public:
    /// Errors call the text `name`.
    static DataNode Parse(std::string_view text, std::string name);

    bool Has(std::string_view field) const;
    bool IsArray() const;
    bool IsObject() const;
    bool IsString() const;

    DataNode operator[](std::string_view field) const;
    /// The items of an array, which must have `count` of them when that is given.
    std::vector<DataNode> Items(std::optional<std::size_t> count = {}) const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Fields() const;

    /// Reads a field that must be there.
    template <class T>
    void Require(std::string_view field, T& target) const {
        (*this)[field].Into(target);
    }

    /// Reads a field when it is there; otherwise the target keeps its default.
    template <class T>
    void Override(std::string_view field, T& target) const {
        if (Has(field))
            Require(field, target);
    }

    template <class T>
    T As() const {
        T result{};
        Into(result);
        return result;
    }

    /// The member that a name stands for, for enumerations that are used as field names.
    template <ScopedEnum E>
    E Named(std::string_view name) const {
        if (const std::optional<E> member = ParseEnum<E>(name))
            return *member;
        Fail(fmt::format("\"{}\" is not a known name", name));
    }

    /// The same for whole numbers.
    int Numbered(std::string_view name) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    void Into(bool& target) const;
    void Into(int& target) const;
    void Into(float& target) const;
    void Into(std::string& target) const;
    void Into(Vector2& target) const;
    void Into(Vector3& target) const;
    void Into(Vector4& target) const;
    void Into(Color& target) const;
    void Into(AnimationCurve& target) const;
    void Into(Gradient& target) const;

    template <ScopedEnum E>
    void Into(E& target) const {
        if constexpr (isFlagEnum<E>) {
            if (IsArray()) {
                target = {};
                for (const DataNode& item : Items())
                    target |= item.As<E>();
                return;
            }
        }
        target = Named<E>(As<std::string>());
    }

    template <class T>
    void Into(std::vector<T>& target) const {
        target.clear();
        for (const DataNode& item : Items())
            target.push_back(item.As<T>());
    }

    template <class T, std::size_t Count>
    void Into(std::array<T, Count>& target) const {
        auto next = target.begin();
        for (const DataNode& item : Items(Count))
            item.Into(*next++);
    }

    template <class T>
        requires requires(T& target, const DataNode& node) { target.Read(node); }
    void Into(T& target) const {
        target.Read(*this);
    }

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value, std::string path);

    std::shared_ptr<const Document> document;
    const void* value;
    std::string path;
};

} // namespace Velmora
