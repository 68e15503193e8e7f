// Tests that need what only a process of its own may do: a small disk that
// fills up, a disk that turns read-only, the rights of an ordinary user.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace potomnik::test {

// The exit code of a child that cannot do what its test needs.
constexpr int ChildSkipped = 77;

// Runs fn in a child process and returns its result as the child's exit code
// (128 + the signal when the child died of one). The child ends without
// running any destructor of the parent's objects.
int runInChild(const std::function<int()> &fn);

// In a child process only: a fresh empty disk (tmpfs) of the given size
// mounted at folder, seen by this process alone. False when the system does
// not allow it.
bool mountSmallDisk(const QString &folder, qint64 bytes);
// The disk mounted by mountSmallDisk, made read-only.
bool makeDiskReadOnly(const QString &folder);
// In a child process only: the rights of an ordinary user, so that the
// permissions of files and folders count (as they do for the program's
// users). False when that cannot be had.
bool becomeOrdinaryUser();
// Fills the disk of folder with one file until no byte more fits, leaving
// the given number of bytes free.
bool fillDisk(const QString &folder, qint64 leaveFree);

} // namespace potomnik::test

// Inside a child: a failed check is told on stderr and fails the child.
#define CHILD_CHECK(condition)                                                          \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            return 1;                                                                   \
        }                                                                               \
    } while (0)

// Runs the body in a child; skips the test when the child could not set up.
#define EXPECT_IN_CHILD(body)                                                     \
    do {                                                                          \
        const int code_ = potomnik::test::runInChild(body);                       \
        if (code_ == potomnik::test::ChildSkipped)                                \
            GTEST_SKIP() << "this system gives a test no disk or user of its own"; \
        EXPECT_EQ(code_, 0);                                                      \
    } while (0)
