// SPDX-License-Identifier: GPL-3.0-or-later
// A file descriptor with one owner, closed when the owner goes.
#pragma once

#include <unistd.h>

#include <utility>

class OwnedDescriptor {
public:
    OwnedDescriptor() = default;
    explicit OwnedDescriptor(int descriptor) : descriptor(descriptor) {}
    OwnedDescriptor(OwnedDescriptor&& other) noexcept : descriptor(other.Release()) {}
    OwnedDescriptor& operator=(OwnedDescriptor&& other) noexcept
    {
        if (this != &other) {
            Close();
            descriptor = other.Release();
        }
        return *this;
    }
    OwnedDescriptor(const OwnedDescriptor&) = delete;
    OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;
    ~OwnedDescriptor() { Close(); }

    int Get() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }
    // Hands the descriptor over, to fdopen for instance; this owner no longer closes it.
    int Release() { return std::exchange(descriptor, -1); }

private:
    void Close()
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
    }

    int descriptor = -1;
};
