/*
 * Registers a test environment before main runs, which creates the QApplication and the font that
 * the tests share, and drives the widgets with made-up input. A TimedScript keeps its steps in a
 * queue and looks at the front one from single-shot timers, so it advances in whichever event loop
 * is running, nested ones included. When a step overruns its time, the queue is emptied and the
 * backend is told to abort.
 */
#include "qt_support.h"

#include <QApplication>
#include <QDateTime>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "qt/qt_backend.h"
#include "ui/application.h"

namespace qtest_support {

namespace {

QString family;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Must be set before the QApplication exists, as its constructor picks the platform
        // plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps references to argc and argv for its whole life.
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf"));
        ASSERT_GE(id, 0) << "Liberation Mono is not installed (fonts-liberation)";
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

const QString& registeredFamily() {
    return family;
}

void typeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        // A character such as é is sent without a key code; the event carries it as text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

TimedScript::TimedScript(qtui::QtBackend& backend, int timeoutMs)
    : backend_(backend), timeoutMs_(timeoutMs) {}

TimedScript& TimedScript::when(std::string what, std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(what), std::move(ready), std::move(act)});
    return *this;
}

void TimedScript::start() {
    deadline_ = QDateTime::currentMSecsSinceEpoch() + timeoutMs_;
    QTimer::singleShot(0, &context_, [this] { poll(); });
}

void TimedScript::poll() {
    if (steps_.empty()) return;
    if (!steps_.front().ready()) {
        if (QDateTime::currentMSecsSinceEpoch() > deadline_) {
            // Copied first, since clearing the queue destroys the step.
            const std::string what = steps_.front().what;
            steps_.clear();
            ADD_FAILURE() << "timed out waiting for: " << what
                          << "; open forms: " << backend_.app().describeOpenForms();
            backend_.abort(std::make_exception_ptr(ui::PassThrough("script timed out: " + what)));
            return;
        }
        QTimer::singleShot(5, &context_, [this] { poll(); });
        return;
    }
    // Taken off the queue before it acts, so a poll in a nested loop sees the next step; done() is
    // thus true while the last action still runs.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    deadline_ = QDateTime::currentMSecsSinceEpoch() + timeoutMs_;
    // Scheduled before acting: the action may run a nested loop, which will take the next poll.
    QTimer::singleShot(0, &context_, [this] { poll(); });
    step.act();
}

void readAndAcceptMessageBoxes(qtui::QtBackend& backend, QString& title, QString& text) {
    // The hook stays set and holds references, so both strings must outlive its use.
    backend.setBoxHook([&title, &text](QDialog& d) {
        auto& box = static_cast<QMessageBox&>(d);
        title = box.windowTitle();
        text = box.text();
        // Deferred to the event loop, and dropped if the box goes first.
        QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    });
}

} // namespace qtest_support
