/*
 * Launches the instance_probe program, whose path INSTANCE_PROBE supplies, as child processes and
 * reads the one line each prints, "first" or "another". Every probe gets XDG_RUNTIME_DIR set to a
 * temporary folder. Probes given the same folder contend for one single-instance lock, and probes
 * in different folders do not. A probe keeps running until its standard input closes, so tests
 * close the write channel to end a probe, or kill one to check that an abrupt exit still releases
 * the lock.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each probe is a separate process of the same program sharing one runtime folder.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void onlyTheFirstCopyRunsAndAKilledCopyFreesTheLock();
    void separateRuntimeFoldersDoNotMeet();

private:
    std::unique_ptr<QProcess> StartProbe(const QString& runtimeDir, QString* answer);
};

std::unique_ptr<QProcess> TestSingleInstance::StartProbe(const QString& runtimeDir, QString* answer)
{
    auto probe = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtimeDir);
    probe->setProcessEnvironment(env);
    probe->start(INSTANCE_PROBE, {});
    // The answer is read only if the probe starts and prints within 5 s each; otherwise *answer
    // keeps what it held before.
    if (probe->waitForStarted(5000) && probe->waitForReadyRead(5000))
        *answer = QString::fromLatin1(probe->readLine()).trimmed();
    return probe;
}

void TestSingleInstance::onlyTheFirstCopyRunsAndAKilledCopyFreesTheLock()
{
    QTemporaryDir runtime;
    // The runtime folder is made owner-only, which is what XDG runtime folders are expected to be.
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString answer;
    auto first = StartProbe(runtime.path(), &answer);
    QCOMPARE(answer, QStringLiteral("first"));

    auto second = StartProbe(runtime.path(), &answer);
    QCOMPARE(answer, QStringLiteral("another"));
    // Closing standard input ends the probe's read loop, so it exits.
    second->closeWriteChannel();
    QVERIFY(second->waitForFinished(5000));

    first->kill(); // no clean exit: the lock must still go with the process
    QVERIFY(first->waitForFinished(5000));
    auto third = StartProbe(runtime.path(), &answer);
    QCOMPARE(answer, QStringLiteral("first"));
    third->closeWriteChannel();
    QVERIFY(third->waitForFinished(5000));
}

void TestSingleInstance::separateRuntimeFoldersDoNotMeet()
{
    QTemporaryDir one, two;
    for (const QTemporaryDir* dir : {&one, &two})
        QFile::setPermissions(dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString answer;
    auto first = StartProbe(one.path(), &answer);
    QCOMPARE(answer, QStringLiteral("first"));
    auto other = StartProbe(two.path(), &answer);
    QCOMPARE(answer, QStringLiteral("first"));
    for (QProcess* p : {first.get(), other.get()}) {
        p->closeWriteChannel();
        QVERIFY(p->waitForFinished(5000));
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
