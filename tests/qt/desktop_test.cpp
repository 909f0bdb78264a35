// The program as the run command starts it (the executable, from the data folder) shows its main
// window on a real X desktop: a private Xvfb server, the executable's --screenshot seam grabbing
// the window from the screen, then quitting by itself.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "xvfb.h"

namespace {

TEST(Desktop, RunCommandShowsTheMainWindowOnXvfb) {
    const QString exe = QStringLiteral(TALIX_BUILD_DIR "/talix");
    ASSERT_TRUE(QFile::exists(exe)) << "build the talix target first";
    talix::prueba::Xvfb x;
    ASSERT_FALSE(x.display().empty()) << "Xvfb did not start (package xvfb)";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("talix.png"));
    QProcess talix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    talix.setProcessEnvironment(env);
    // As scripts/run.sh starts it: from the data folder.
    talix.setWorkingDirectory(QStringLiteral(TALIX_SOURCE_DIR "/data"));
    talix.start(exe, {QStringLiteral("--screenshot"), png});
    ASSERT_TRUE(talix.waitForFinished(60000)) << "talix did not quit by itself";
    const QString out = QString::fromUtf8(talix.readAllStandardOutput());
    EXPECT_EQ(talix.exitCode(), 0) << talix.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("title=CREADOR DE PERSONAJES PARA VELLMARRAN (V 1.002 B)")))
        << out.toStdString();

    // What the X server shows of the window: the main window's size, its white background.
    QImage shot(png);
    ASSERT_FALSE(shot.isNull()) << out.toStdString();
    EXPECT_GE(shot.width(), 640);
    EXPECT_GE(shot.height(), 480);
    int light = 0, all = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4, ++all)
            if (QColor(shot.pixel(x, y)).lightness() > 200) ++light;
    EXPECT_GT(light, all / 2);
}

} // namespace
