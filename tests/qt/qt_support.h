#pragma once
// Support of the Qt front-end tests: one QApplication for the test program (offscreen, with the
// sheet font registered), and a timer-driven script of user actions for scenarios that run inside
// real nested loops.
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <string>

class QWidget;

namespace qtui {
class QtBackend;
}

namespace qtest_support {

// Types text into a widget as key presses (QTest::keyClicks takes ASCII only).
void typeText(QWidget* w, const QString& text);

// Every message box from now on is read into `title` and `text` and answered with OK.
void readAndAcceptMessageBoxes(qtui::QtBackend& backend, QString& title, QString& text);

// The font registered for the tests.
const QString& registeredFamily();

// Steps taken from QTimer callbacks while loops run: each waits until its condition holds, then
// acts (the action may open a nested loop; the next poll is already scheduled). A step that waits
// too long fails the test and stops every loop with ui::PassThrough.
class TimedScript {
public:
    explicit TimedScript(qtui::QtBackend& backend, int timeoutMs = 10000);
    TimedScript& when(std::string what, std::function<bool()> ready, std::function<void()> act);
    // Schedules the first poll; call before starting the loop.
    void start();
    bool done() const { return steps_.empty(); }

private:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
    };
    void poll();

    qtui::QtBackend& backend_;
    int timeoutMs_;
    long long deadline_ = 0;
    std::deque<Step> steps_;
    // Cancels pending polls when the script goes away.
    QObject context_;
};

} // namespace qtest_support
