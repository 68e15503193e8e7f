#include "support/childprocess.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace potomnik::test {

namespace {

bool writeProcFile(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

int runInChild(const std::function<int()> &fn)
{
    // The child's temporary folders go into one of the parent's, which the
    // parent removes: a child that gave up its rights cannot.
    QTemporaryDir temporary;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return ChildSkipped;
    if (pid == 0) {
        // A folder of the child that holds its disk, or that it may no longer
        // write, stays for the parent to remove; the child need not say so.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (!text.startsWith(QStringLiteral("QTemporaryDir:")))
                std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "Warning: " : "",
                             qPrintable(text));
        });
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        const int code = fn();
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

bool mountSmallDisk(const QString &folder, qint64 bytes)
{
    if (unshare(CLONE_NEWNS) != 0) {
        // An ordinary user may have a namespace of its own in which it may mount.
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeProcFile("/proc/self/setgroups", "deny");
        if (!writeProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !writeProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return false;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    return mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData())
        == 0;
}

bool makeDiskReadOnly(const QString &folder)
{
    return mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                 MS_REMOUNT | MS_RDONLY, nullptr)
        == 0;
}

bool becomeOrdinaryUser()
{
    if (geteuid() != 0)
        return true;
    constexpr uid_t Nobody = 65534;
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0
        && geteuid() == Nobody;
}

bool fillDisk(const QString &folder, qint64 leaveFree)
{
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    const qint64 free = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    QFile filler(folder + QStringLiteral("/wypelnienie"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const std::vector<char> block(4096, 'x');
    qint64 left = free - leaveFree;
    while (left > 0) {
        const qint64 n = filler.write(block.data(), qMin<qint64>(left, qint64(block.size())));
        if (n <= 0)
            break;
        left -= n;
    }
    return filler.flush();
}

} // namespace potomnik::test
