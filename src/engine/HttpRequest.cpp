/*
 * Builds requests and looks up their headers. The factories fill a default request, whose method
 * is GET, and all header access shares one case-insensitive name comparison, so "content-type" and
 * "Content-Type" are the same header.
 */
#include "engine/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/HttpEncoding.h"

namespace engine {

namespace {
// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// matter too: std::tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.body = std::move(body);
    // An empty content type adds no header at all, rather than one with an empty value.
    if (!contentType.empty()) r.SetHeader("Content-Type", std::move(contentType));
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, const std::vector<Field>& fields) {
    return Post(std::move(url), HttpEncoding::EncodeForm(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<Part> parts) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.parts = std::move(parts);
    return r;
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    for (auto& h : headers)
        if (SameName(h.name, name)) {
            // Only the value changes: the header keeps its place and its stored spelling. Further
            // duplicates, possible because the list is public, stay as they are.
            h.value = std::move(value);
            return *this;
        }
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

std::string HttpRequest::Header(std::string_view name) const {
    for (auto& h : headers)
        if (SameName(h.name, name)) return h.value;
    // A missing header and one with an empty value look alike here; HasHeader tells them apart.
    return {};
}

bool HttpRequest::HasHeader(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const Field& h) { return SameName(h.name, name); });
}

}  // namespace engine
