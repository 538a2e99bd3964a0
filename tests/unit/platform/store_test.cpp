/*
 * Puts the key and value store through ordinary use, full disks, killed processes and damaged
 * files. A store reads its file when opened, keeps changes in memory and writes them on flush, so
 * the tests open a second store on the same path to see what is really on disk. Opening is also
 * the moment when damage is found and an earlier copy is put back, which recovery reports. Several
 * tests lean on limits of the process or on fork, so they need a POSIX system.
 */
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "platform/data_folder_lock.h"
#include "platform/stores.h"
#include "support.h"

namespace platform {
namespace {

class StoreTest : public testing::Test {
protected:
    /// One run of the game that changes a key.
    void save(const QString& key, const QCborValue& value) const {
        // The store is closed on return, so each call counts as a separate start with its own
        // opening of the file.
        Store store(path);
        store.set(key, value);
        ASSERT_TRUE(store.flush());
    }

    QTemporaryDir folder;
    QString path = folder.filePath("career.sqlite");
};

/// While it exists no file can grow beyond `bytes`, which stops root too.
class FileSizeLimit {
public:
    // Going over the limit raises a signal that would end the process by default. With the signal
    // ignored, the write fails with an error that the store can handle.
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the signal handler returns, so no write can meet the limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

TEST_F(StoreTest, EveryKindOfValueComesBackUnchanged) {
    const std::map<QString, QCborValue> values{
        {"real", 0.1 + 0.2},
        {"zero", 0.0},
        {"false", false},
        {"empty", ""},
        {"text'); --", QString::fromUtf8("Zoë 車 🏁")},
        {"list", QCborArray{"0", 0.0, QCborValue(), QCborArray{QByteArray("\0\xff", 2), true}, QCborValue()}},
        {"record", QCborMap{{"playCount", 3.0}, {"driverID", "QV0123456789"}}},
    };
    // Each value is saved by a store of its own, so the later ones must also leave the earlier
    // ones intact.
    for (const auto& [key, value] : values) save(key, value);

    const Store store(path);
    for (const auto& [key, value] : values) EXPECT_EQ(store.get(key), value) << key.toStdString();
    EXPECT_TRUE(store.get("missing").isUndefined());
    EXPECT_FALSE(store.contains("missing"));
    EXPECT_FALSE(store.recovery());
}

TEST_F(StoreTest, ChangesShowAtOnceAndReachTheDiskWithAFlush) {
    Stores stores(folder.filePath("not/made/yet"));
    Store& store = stores.open("career");
    // Opens the file afresh, so it sees what was flushed and not what the first store holds in
    // memory.
    const auto onDisk = [&](const QString& key) { return Store(stores.pathOf("career")).contains(key); };
    for (const char* key : {"a", "b", "c"}) store.set(key, 1.0);
    EXPECT_TRUE(stores.open("career").contains("a"));
    EXPECT_FALSE(onDisk("a"));
    ASSERT_TRUE(store.flush());

    store.remove("a");
    // Setting an undefined value amounts to removing the key, as the check after the flush shows.
    store.set("b", QCborValue());
    EXPECT_TRUE(onDisk("a"));
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(onDisk("a") || onDisk("b"));
    EXPECT_TRUE(onDisk("c"));

    store.clear();
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(onDisk("c"));
}

TEST_F(StoreTest, OnlyKeysWithANewValueAreWritten) {
    const QCborArray car{QByteArray(1 << 20, 'x')};
    Store store(path);
    store.set("money", 1.0);
    store.set("car", car);
    ASSERT_TRUE(store.flush());

    // Writing the car again would have to touch the file beyond this limit.
    const FileSizeLimit limit(1 << 16);
    store.set("money", 2.0);
    store.set("car", car);
    EXPECT_TRUE(store.flush());
}

TEST_F(StoreTest, AFullOrReadOnlyDiskKeepsTheOldContentAndTheNextFlushCatchesUp) {
    // With no room the first write fails; with 64 KiB some data may get written before one does.
    for (const rlim_t room : {0, 1 << 16}) {
        save("money", 1.0);
        Store store(path);
        store.set("money", 2.0);
        // The length depends on the round because the first round ends with its decal stored. An
        // equal value would not need writing in the second, and the flush would not run out of
        // room.
        store.set("decal", QByteArray((1 << 20) + static_cast<int>(room), 'x'));
        {
            const FileSizeLimit limit(room);
            EXPECT_FALSE(store.flush());
        }
        EXPECT_EQ(Store(path).get("money"), QCborValue(1.0));
        // The limit is gone by now. The changes of the failed flush are still pending, so they are
        // written without being set again.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(Store(path).get("money"), QCborValue(2.0));
    }
}

TEST_F(StoreTest, AFileDeletedWhileOpenIsWrittenWhole) {
    Store store(path);
    store.set("a", 1.0);
    ASSERT_TRUE(store.flush());
    QFile::remove(path);
    store.set("b", 2.0);
    ASSERT_TRUE(store.flush());
    // Only b was changed since the last flush, so writing just the changes into a new file would
    // lose a.
    EXPECT_TRUE(Store(path).contains("a"));
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesOneWholeFlush) {
    // The fill byte is the low byte of the count, so a decal from a different flush than its count
    // is recognised. At 3 MiB the write takes long enough to be interrupted.
    const auto decal = [](qint64 count) { return QByteArray(3 << 20, static_cast<char>(count)); };
    for (int round = 0; round < 12; ++round) {
        std::array<int, 2> flushed{};
        ASSERT_EQ(pipe(flushed.data()), 0);
        const pid_t game = fork();
        // The child goes on from the count on disk and reports each count after its flush has
        // succeeded. It leaves by _exit or by the kill, and so never returns into the test
        // framework.
        if (game == 0) {
            Store store(path);
            for (qint64 count = store.get("count").toInteger() + 1;; ++count) {
                store.set("count", count);
                store.set("decal", decal(count));
                if (!store.flush() || write(flushed[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // With the parent's writing end closed, a child that dies early makes the read below
        // return 0 instead of waiting forever.
        close(flushed[1]);
        qint64 reported = 0;
        ASSERT_GT(read(flushed[0], &reported, sizeof reported), 0);
        // Moves the kill from 0 to 18.7 ms after the first report, to hit different stages of a
        // flush.
        QThread::usleep(1700UL * round);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // The reading end stays open until the child is dead, or a report would end the child by a
        // broken pipe before the kill does.
        close(flushed[0]);

        const Store store(path);
        EXPECT_FALSE(store.recovery());
        // Flushes after the first report may have completed too, so the count can be higher but
        // never lower.
        EXPECT_GE(store.get("count").toInteger(), reported);
        EXPECT_TRUE(store.get("decal") == decal(store.get("count").toInteger()));
    }
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodStartTakesItsPlace) {
    using Damage = std::function<QByteArray(QByteArray)>;
    // Some of the changes keep the file's length and others shorten it, so neither a check of the
    // size nor one of the header alone would find them all.
    const std::map<std::string, Damage> damages{
        {"a bit of a value", [](QByteArray file) { return file.replace("latest", "lateSt"); }},
        {"a bit of a key", [](QByteArray file) { return file.replace("driver", "driveR"); }},
        {"a bit of the schema", [](QByteArray file) { return file.replace("checksum", "checksul"); }},
        {"the write version", [](QByteArray file) { return file.replace(18, 1, "\x09"); }},
        {"cut in half", [](const QByteArray& file) { return file.left(file.size() / 2); }},
        {"cut by some bytes", [](const QByteArray& file) { return file.chopped(20); }},
        {"cut to one byte", [](const QByteArray& file) { return file.left(1); }},
        {"cut to nothing", [](const QByteArray&) { return QByteArray(); }},
        {"another file", [](QByteArray file) { return file.fill('?'); }},
    };
    std::set<QString> setAside;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Two starts are needed: the second finds the file in good order with the earlier value,
        // and that state is the one expected back, not the latest.
        save("driver", "earlier");
        save("driver", "latest");
        const QByteArray damaged = damage(readFile(path));
        writeFile(path, damaged);

        const Store store(path);
        ASSERT_TRUE(store.recovery());
        EXPECT_TRUE(store.recovery()->restored);
        EXPECT_EQ(store.get("driver"), QCborValue("earlier"));
        EXPECT_TRUE(readFile(store.recovery()->setAsideAs) == damaged);
        // Insertion fails for a name seen before, so no damaged file may replace one set aside in
        // an earlier round.
        EXPECT_TRUE(setAside.insert(store.recovery()->setAsideAs).second);
        // Once repaired, the file opens as an ordinary one and the recovery is not reported again.
        EXPECT_FALSE(Store(path).recovery());
    }
}

TEST_F(StoreTest, WithADamagedCopyTooTheStoreStartsAfreshAndKeepsBoth) {
    writeFile(path, "nothing but noise, and more of it");
    writeFile(path + ".good", "more noise than anything else");
    {
        const Store store(path);
        ASSERT_TRUE(store.recovery());
        // Recovery did take place, but with the copy unusable as well there was nothing to
        // restore.
        EXPECT_FALSE(store.recovery()->restored);
    }
    save("money", 1.0);
    EXPECT_EQ(Store(path).get("money"), QCborValue(1.0));
    EXPECT_EQ(QDir(folder.path()).entryList({"*.damaged"}).size(), 2);
}

TEST_F(StoreTest, WhatCannotBeOpenedIsNeitherMovedNorWrittenOver) {
    // A folder in the file's place cannot be opened as a store. That is not damage, so it must not
    // be set aside as such, and the flush has to admit that nothing was saved.
    QDir().mkpath(path);
    Store store(path);
    store.set("money", 1.0);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.recovery());
}

TEST_F(StoreTest, ADataFolderServesOneGameAtATime) {
    // Held in an optional so that the lock can be released halfway. The second lock is taken by
    // the same process and must still find the folder in use.
    std::optional<DataFolderLock> first(folder.path());
    EXPECT_FALSE(first->heldByAnother());
    EXPECT_TRUE(DataFolderLock(folder.path()).heldByAnother());
    first.reset();
    EXPECT_FALSE(DataFolderLock(folder.path()).heldByAnother());
}

}  // namespace
}  // namespace platform
