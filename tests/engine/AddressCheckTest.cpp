/*
 * Runs one table of addresses through IsAllowed twice, with plain http to the local machine
 * refused and then allowed, and checks what Parse takes out of an address. The loopback switch is
 * static state shared by the whole process, so it is set through a scoped object that turns it off
 * again. The table's verdicts rest on the host that Parse reports, not on text found somewhere in
 * the address.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/AddressCheck.h"

using engine::AddressCheck;

namespace {

// The destructor sets false rather than the earlier value, so an inner setting would also end an
// outer one: keep them in separate scopes.
struct LoopbackSetting {
    explicit LoopbackSetting(bool on) { AddressCheck::SetLoopbackHttpAllowed(on); }
    ~LoopbackSetting() { AddressCheck::SetLoopbackHttpAllowed(false); }
};

}  // namespace

TEST(AddressCheck, HttpsAnywhereAndPlainHttpOnlyToThisMachineInTests) {
    struct Case {
        const char* url;
        bool withoutLoopback;  // the release rule
        bool withLoopback;     // tests' servers on 127.0.0.1
    };
    for (const Case& c : std::initializer_list<Case>{
             {"https://log.example.com/api/giftcode/check", true, true},
             {"HTTPS://Log.Example.com:8443/x", true, true},
             {"https://[2001:db8::1]/x", true, true},
             {"http://127.0.0.1:8080/api", false, true},
             {"http://localhost/api", false, true},
             {"http://[::1]:9000/", false, true},
             {"http://127.1.2.3/", false, true},
             // user-info in front of another host: the real host decides
             {"http://localhost:1@127.0.0.2:8080/", false, true},
             {"http://127.0.0.1@evil.example.com/", false, false},
             {"http://localhost.evil.example.com/", false, false},
             {"http://127.0.0.1.evil.example.com/", false, false},
             {"http://example.com/", false, false},
             {"ftp://127.0.0.1/", false, false},
             {"file:///etc/passwd", false, false},
             {"javascript:alert(1)", false, false},
             {"//example.com/x", false, false},
             {"example.com/x", false, false},
             {"https://", false, false},
             {"", false, false},
         }) {
        {
            // Each setting has its own block, so the first is destroyed before the second is made.
            LoopbackSetting off(false);
            EXPECT_EQ(AddressCheck::IsAllowed(c.url), c.withoutLoopback) << c.url;
        }
        {
            LoopbackSetting on(true);
            EXPECT_EQ(AddressCheck::IsAllowed(c.url), c.withLoopback) << c.url;
        }
    }
}

TEST(AddressCheck, ParseGivesSchemeHostAndPortAndARefusalSaysWhy) {
    AddressCheck::Parts p;
    // Scheme and host come back in lower case, the user-info is dropped, and with no port written
    // https gives 443.
    ASSERT_TRUE(AddressCheck::Parse("HTTPS://User:pw@Api.Example.COM/path?q=1", p));
    EXPECT_EQ(p.scheme, "https");
    EXPECT_EQ(p.host, "api.example.com");
    EXPECT_EQ(p.port, 443);
    // The same Parts is filled again, so host and port must be overwritten. The brackets are not
    // part of the host.
    ASSERT_TRUE(AddressCheck::Parse("http://[::1]:9000/", p));
    EXPECT_EQ(p.host, "::1");
    EXPECT_EQ(p.port, 9000);

    std::string why;
    // A refused host is named in the reason; a refused scheme is named instead.
    EXPECT_FALSE(AddressCheck::IsAllowed("http://example.com/", &why));
    EXPECT_NE(why.find("example.com"), std::string::npos) << why;
    EXPECT_FALSE(AddressCheck::IsAllowed("ftp://example.com/", &why));
    EXPECT_NE(why.find("ftp"), std::string::npos) << why;
}
