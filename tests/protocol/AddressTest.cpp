// Local address enumeration in namespaces of this process's own, each case a fresh one.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "protocol/Endpoint.h"
#include "tests/bed/InNamespace.h"

namespace linkpanel {
namespace {

// Runs a fresh enumeration, then copies only the first count entries of the shared list.
std::vector<std::string> Enumerated() {
    EnumerateLocalAddresses();
    const LocalAddressList& list = LocalAddresses();
    return {list.addresses.begin(), list.addresses.begin() + static_cast<long>(list.count)};
}

// Each case enters a new private network namespace, so interfaces from the previous case are gone.
// Only that case's ip lines shape the result.
TEST(LocalAddresses, CountsOrderDuplicatesAndDownInterfaces) {
    struct Case {
        const char* name;
        std::vector<std::string> setup;  // ip command lines
        std::vector<std::string> expected;
    };
    // This puts 25 addresses on v0 but expects only the first 20 in the order added. Anything past
    // twenty is dropped.
    std::vector<std::string> many = {"link add v0 type veth peer name v1", "link set v0 up"};
    std::vector<std::string> first20;
    for (int i = 1; i <= 25; ++i) {
        const std::string a = "10.1.0." + std::to_string(i);
        many.push_back("addr add " + a + "/24 dev v0");
        if (i <= 20) {
            first20.push_back(a);
        }
    }
    const std::vector<std::string> pair = {"link add v0 type veth peer name v1", "link set v0 up",
                                           "link set v1 up"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> all = pair;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const Case cases[] = {
        {"none", {}, {"127.0.0.1"}},
        {"one", with({"addr add 192.168.2.10/24 dev v0"}), {"192.168.2.10"}},
        {"two",
         with({"addr add 10.0.0.5/24 dev v0", "addr add 192.168.2.10/24 dev v1"}),
         // The order getifaddrs gives, which here is not the order of adding.
         {"192.168.2.10", "10.0.0.5"}},
        {"duplicate",
         with({"addr add 10.0.0.5/24 dev v0", "addr add 10.0.0.5/24 dev v1"}),
         {"10.0.0.5"}},
        {"down",
         with({"addr add 10.0.0.5/24 dev v0", "addr add 10.0.0.6/24 dev v1", "link set v1 down"}),
         {"10.0.0.5"}},
        {"twenty-five", many, first20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(bed::EnterPrivateNetwork(), 0);
        for (const std::string& line : c.setup) {
            ASSERT_TRUE(bed::Ip(line)) << line;
        }
        EXPECT_EQ(Enumerated(), c.expected);
    }
}

// With every descriptor in use (the endpoint and the receiver's wait hold one each) the
// system cannot be asked; that is no reason to search on 127.0.0.1 from then on.
TEST(LocalAddresses, AFailedLookupKeepsTheAddressesKnown) {
    ASSERT_EQ(bed::EnterPrivateNetwork(), 0);
    for (const char* line : {"link add v0 type veth peer name v1", "link set v0 up",
                             "addr add 192.168.2.10/24 dev v0"}) {
        ASSERT_TRUE(bed::Ip(line)) << line;
    }
    ASSERT_EQ(Enumerated(), std::vector<std::string>{"192.168.2.10"});
    // dup(0) returns the lowest free descriptor. Setting the soft limit to that number leaves no
    // descriptor the lookup could open. For example, with 0 to 4 in use, dup gives 5, the limit
    // becomes 5, and every allowed descriptor is taken.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = limit;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // The limit is put back before any check, so a failing expectation cannot leave the process
    // unable to open files.
    const std::vector<std::string> got = Enumerated();
    ::setrlimit(RLIMIT_NOFILE, &limit);
    // The failed lookup must keep the list from the earlier enumeration, not fall back to
    // loopback.
    EXPECT_EQ(got, std::vector<std::string>{"192.168.2.10"});
}

}  // namespace
}  // namespace linkpanel

int main(int argc, char** argv) {
    return LINKPANEL_BED_MAIN(argc, argv);
}
