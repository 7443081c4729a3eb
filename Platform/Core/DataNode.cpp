/*
 * Parses JSON text into one shared document and hands out nodes that point into it. Each node
 * carries its path from the root, which grows as operator[], Items and Fields step down. The Into
 * overloads check the JSON type and convert, larger types being built from smaller ones through
 * As. Failures go through Fail, so a DataError can name both the document and the exact place.
 */
#include "Platform/Core/DataNode.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace Velmora {

using Json = nlohmann::ordered_json;

// Each node shares ownership of this, so a node may outlive the one it came from. Nodes hold raw
// pointers into root, which must therefore not change once Parse has returned.
struct DataNode::Document { // NOLINT(bugprone-exception-escape): the JSON type allocates as it is torn down
    std::string name;
    Json root;
};

namespace {

// The header holds the value as a void pointer and so needs no JSON type. The cast relies on the
// pointer having been set from a Json.
const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base) {
    Number number = 0;
    // The whole text must be used up: "12x", an empty text and a number too large for the type all
    // give nullopt.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    // The literals stand for their lengths, less the closing null: 9 characters with alpha, 7
    // without.
    const bool hasAlpha = text.size() == std::size("#rrggbbaa") - 1;
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("#rrggbb") - 1))
        return std::nullopt;
    const std::optional<std::uint32_t> bits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!bits)
        return std::nullopt;
    // With alpha, the lowest byte is split off: "#1a2b3c80" gives the colour 0x1a2b3c and alpha
    // 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(*bits >> 8, static_cast<float>(*bits & 0xFF) / 255) : Color::Hex(*bits);
}

template <glm::length_t N>
void ReadVector(const DataNode& node, glm::vec<N, float>& target) {
    // Reading through std::array makes Items check the length, so a vector with too few or too
    // many numbers fails.
    const auto numbers = node.As<std::array<float, N>>();
    for (glm::length_t i = 0; i < N; ++i)
        target[i] = numbers[i];
}

} // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

DataNode DataNode::Parse(std::string_view text, std::string name) {
    auto document = std::make_shared<Document>();
    document->name = std::move(name);
    try {
        document->root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& failure) {
        // The library's messages start with a bracketed tag such as
        // "[json.exception.parse_error.101] "; only the text after it is kept.
        const std::string_view message = failure.what();
        throw DataError(fmt::format("{}: {}", document->name, message.substr(message.find("] ") + 2)));
    }
    return {document, &document->root, ""};
}

bool DataNode::IsArray() const {
    return AsJson(value).is_array();
}

bool DataNode::IsObject() const {
    return AsJson(value).is_object();
}

bool DataNode::IsString() const {
    return AsJson(value).is_string();
}

// Fails on anything but an object instead of returning false. A field set to null counts as
// present, so Override will try to read it.
bool DataNode::Has(std::string_view field) const {
    if (!IsObject())
        Fail("must be an object");
    return AsJson(value).contains(std::string(field));
}

DataNode DataNode::operator[](std::string_view field) const {
    // The child is made before the lookup so that the error names the missing field, as in
    // "light.color is missing". Its value stays null until then, which Fail never reads.
    DataNode child(document, nullptr, path.empty() ? std::string(field) : fmt::format("{}.{}", path, field));
    if (!Has(field))
        child.Fail("is missing");
    child.value = &AsJson(value).at(std::string(field));
    return child;
}

std::vector<DataNode> DataNode::Items(std::optional<std::size_t> count) const {
    if (!IsArray())
        Fail("must be an array");
    if (count && AsJson(value).size() != *count)
        Fail(fmt::format("must have {} items, not {}", *count, AsJson(value).size()));

    std::vector<DataNode> items;
    for (const Json& item : AsJson(value))
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!IsObject())
        Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    for (const auto& field : AsJson(value).items())
        fields.emplace_back(field.key(), (*this)[field.key()]);
    return fields;
}

int DataNode::Numbered(std::string_view name) const {
    if (const std::optional<int> number = ParseNumber<int>(name, 10))
        return *number;
    Fail(fmt::format("\"{}\" is not a whole number", name));
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(path.empty() ? fmt::format("{}: {}", document->name, problem)
                                 : fmt::format("{}: {} {}", document->name, path, problem));
}

void DataNode::Into(bool& target) const {
    if (!AsJson(value).is_boolean())
        Fail("must be true or false");
    target = AsJson(value).get<bool>();
}

void DataNode::Into(int& target) const {
    const Json& number = AsJson(value);
    // Fractions are refused even when whole, such as 3.0. Comparing as double catches numbers that
    // don't fit an int: 3000000000 would wrap to -1294967296 and differ.
    if (!number.is_number_integer() || number.get<double>() != number.get<int>())
        Fail("must be a whole number");
    target = number.get<int>();
}

void DataNode::Into(float& target) const {
    // Whole numbers pass as well, so 1 can stand for 1.0.
    if (!AsJson(value).is_number())
        Fail("must be a number");
    target = AsJson(value).get<float>();
}

void DataNode::Into(std::string& target) const {
    if (!IsString())
        Fail("must be a text");
    target = AsJson(value).get<std::string>();
}

void DataNode::Into(Vector2& target) const {
    ReadVector(*this, target);
}

void DataNode::Into(Vector3& target) const {
    ReadVector(*this, target);
}

void DataNode::Into(Vector4& target) const {
    ReadVector(*this, target);
}

void DataNode::Into(Color& target) const {
    if (IsArray()) {
        // Three numbers get an alpha of 1. Other lengths go to Vector4, which fails unless there
        // are four.
        const Vector4 channels = AsJson(value).size() == 3 ? Vector4(As<Vector3>(), 1) : As<Vector4>();
        target = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::optional<Color> color = ParseColor(As<std::string>());
    if (!color)
        Fail("must be a colour such as \"#1a2b3c\"");
    target = *color;
}

void DataNode::Into(AnimationCurve& target) const {
    std::vector<AnimationCurve::Key> keys;
    for (const Vector2& key : As<std::vector<Vector2>>())
        keys.push_back({key.x, key.y});
    // The constructor sorts the keys and works out the slopes, so pairs may come in any order. The
    // target is untouched if a pair fails to read.
    target = AnimationCurve(std::move(keys));
}

void DataNode::Into(Gradient& target) const {
    target.keys.clear();
    for (const DataNode& item : Items()) {
        const std::vector<DataNode> key = item.Items(2);
        target.keys.push_back({key[0].As<float>(), key[1].As<Color>()});
    }
    // Gradient::Evaluate searches by time and relies on this order. Keys with equal times keep the
    // file's order, which makes a hard step from one colour to the next.
    std::ranges::stable_sort(target.keys, {}, &Gradient::Key::time);
}

} // namespace Velmora
