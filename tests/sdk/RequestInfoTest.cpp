#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Device.h"
#include "sdk/RequestInfo.h"

using Rova::Models::RequestInfo;

namespace {
struct DeviceReset {
    ~DeviceReset() { engine::Device::Reset(); }
};
}  // namespace

TEST(SdkRequestRecord, DefaultsAndAddresses) {
    RequestInfo r("HTTPS://Api.Example.TEST:443", "GET");
    EXPECT_EQ(r.uri(), "https://api.example.test/");
    EXPECT_EQ(r.GetApiUrl(), "https://api.example.test/");
    EXPECT_EQ(r.method(), "GET");
    EXPECT_EQ(r.timeout(), 5);
    EXPECT_TRUE(r.bodyRaw().empty());
    EXPECT_EQ(r.contentType(), "application/json");
    EXPECT_EQ(RequestInfo("http://127.0.0.1:8080/api/config?appId=a", "GET").uri(), "http://127.0.0.1:8080/api/config?appId=a");

    for (const char* bad : {"", "/api/config", "api.example.test/x", "https://", "https://a b/", "://x"})
        EXPECT_THROW(RequestInfo(bad, "GET"), std::invalid_argument) << bad;
}

TEST(SdkRequestRecord, HeadersByRequestKind) {
    DeviceReset reset;
    engine::Device::SetPackageId("com.example.garden");
    RequestInfo get("https://api.example.test/api/x", "GET");

    auto fg = get.ToWebRequest("");
    EXPECT_TRUE(fg.body.empty());
    EXPECT_EQ(fg.Header("Content-Type"), "application/json");
    EXPECT_EQ(fg.Header("PackageName"), "com.example.garden");
    EXPECT_FALSE(fg.HasHeader("Authorization"));
    EXPECT_EQ(get.ToWebRequest("abc").Header("Authorization"), "Bearer abc");

    auto bg = get.ToHttpRequestMessage("abc");
    EXPECT_FALSE(bg.HasHeader("Content-Type")) << "a background request without a body has no content type";
    EXPECT_EQ(bg.Header("Authorization"), "Bearer abc");
    EXPECT_EQ(bg.Header("PackageName"), "com.example.garden");
    EXPECT_EQ(bg.timeoutSeconds, 0);

    RequestInfo post("https://api.example.test/api/y", "POST");
    post.SetBodyRaw(std::vector<uint8_t>{0x91, 0xc0});
    post.SetMessagePackContentType();
    EXPECT_EQ(post.ToHttpRequestMessage("").Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(post.ToWebRequest("").body, std::string("\x91\xc0"));

    auto mp = post.ToMultiPartRequest({{"file", "data", "a.txt", "text/plain"}}, "abc");
    EXPECT_EQ(mp.method, "POST");
    EXPECT_EQ(mp.Header("Authorization"), "Bearer abc");
    EXPECT_FALSE(mp.HasHeader("PackageName"));
    EXPECT_FALSE(mp.HasHeader("Content-Type")) << "the transport writes the multipart type";

    engine::Device::SetPlatform(engine::Device::Platform::Web);
    EXPECT_EQ(get.ToWebRequest("").Header("PackageName"), "");
    EXPECT_TRUE(get.ToWebRequest("").HasHeader("PackageName"));
}

TEST(SdkRequestRecord, DataStringOnlyForJsonBodies) {
    RequestInfo r("https://api.example.test/", "POST");
    EXPECT_EQ(r.GetDataString(), "") << "empty JSON body";
    r.SetBodyRaw(std::string_view(R"({"a":1})"));
    EXPECT_EQ(r.GetDataString(), R"({"a":1})");
    r.SetContentType("application/json; charset=utf-8");
    EXPECT_EQ(r.GetDataString(), "");
    r.SetMessagePackContentType();
    EXPECT_EQ(r.GetDataString(), "");
}
