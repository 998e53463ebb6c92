#pragma once

#include <QApplication>

class QSocketNotifier;

// Qt's application object for the program. It hands the program's application object (App)
// what reaches the application as a whole: an error thrown by an event handler is reported
// and that event abandoned, and a quit asked by the system (Qt's quit, the session ending,
// SIGTERM or SIGINT) goes through the program's own quit, which saves the preferences.
class PunctavoApplication : public QApplication
{
    Q_OBJECT

public:
    PunctavoApplication(int& argc, char** argv);
    ~PunctavoApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;

private:
    void signalRecu();

    QSocketNotifier* notifier = nullptr;
};
