// Root passes over the modes of files; a test that is about those modes takes that power away for a while.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QtGlobal>

namespace tessor::kit {

// Until the scope ends, this thread reads, writes and changes the modes of files as an ordinary user does. A
// user who is not root has no such power to lose.
class [[nodiscard]] WithoutFilePowers {
public:
    WithoutFilePowers() { Keep(false); }
    Q_DISABLE_COPY_MOVE(WithoutFilePowers)
    ~WithoutFilePowers() { Keep(true); }

private:
    static void Keep(bool kept) {
        constexpr unsigned kPowers = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_FOWNER);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct powers[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, powers), 0);
        powers[0].effective = powers[0].permitted & ~(kept ? 0u : kPowers);
        ASSERT_EQ(syscall(SYS_capset, &header, powers), 0);
    }
};

}  // namespace tessor::kit
