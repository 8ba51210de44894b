#pragma once
// Runs as a user without the right to read every file: lowers the
// capabilities that let root open a file whatever its mode, for as long as
// the guard lives, on the calling thread. Does nothing without them.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class WithoutReadOverride {
public:
    WithoutReadOverride()
    {
        mHeld = Capabilities(mBefore);
        if (!mHeld)
            return;
        __user_cap_data_struct lowered[2] = {mBefore[0], mBefore[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        mHeld = Set(lowered);
    }
    ~WithoutReadOverride()
    {
        if (mHeld)
            Set(mBefore);
    }
    WithoutReadOverride(const WithoutReadOverride&) = delete;
    WithoutReadOverride& operator=(const WithoutReadOverride&) = delete;

private:
    static bool Capabilities(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capget, &header, data) == 0;
    }
    static bool Set(__user_cap_data_struct (&data)[2])
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct mBefore[2] = {};
    bool mHeld = false;
};
