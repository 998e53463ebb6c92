#include "support/WebBase.h"

#include <gtest/gtest.h>

TEST(WebBase, OverrideOnlyForThisMachine)
{
    const struct
    {
        const char* value;
        const char* base;
    } cases[] = {
        {"http://127.0.0.1:9/", "http://127.0.0.1:9/"},
        {"http://127.0.0.1:9", "http://127.0.0.1:9/"},
        {"http://localhost:8080/site/", "http://localhost:8080/site/"},
        {"http://[::1]:9/", "http://[::1]:9/"},
        {"https://127.0.0.1/", ""},
        {"http://example.org/", ""},
        {"http://10.0.0.1/", ""},
        {"http://user@127.0.0.1/", ""},
        {"file:///etc/", ""},
        {"", ""},
        {"127.0.0.1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebBase::loopbackOverride(QLatin1String(c.value)), QLatin1String(c.base))
            << c.value;
    }
}
