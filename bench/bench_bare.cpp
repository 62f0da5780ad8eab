// The floor the program's start is measured against: a bare Qt 6 window showing one label.
// Started by bench_startup, which hands it the moment it spawned it: prints the time from
// then to the window painted and the number of shared objects loaded before main().
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "StartupProbe.h"

int main(int argc, char** argv) {
    const int libraries = bench::loadedSharedObjects();
    const long long spawnedNs = argc > 2 ? std::atoll(argv[2]) : bench::monotonicNs();
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello"));
    label.resize(532, 418);
    label.show();
    double paintedMs = -1;
    bench::PaintWatch watch(label, [&] {
        paintedMs = (bench::monotonicNs() - spawnedNs) / 1e6;
        QApplication::exit(0);
    });
    QTimer::singleShot(20000, [] { QApplication::exit(1); });
    const int rc = QApplication::exec();
    std::printf("%.2f %d\n", paintedMs, libraries);
    return rc;
}
