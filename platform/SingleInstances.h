#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

// The program's single-instance windows are made on first use and deleted by the program's
// closing pass, while the application object still exists (never by static destructors).
class SingleInstances
{
public:
    // Deletes every instance made so far, the latest first.
    static void releaseAll();

    template <class T> static T& get(QPointer<T>& slot)
    {
        if (!slot) {
            slot = new T();
            registerRelease([&slot] { delete slot.data(); });
        }
        return *slot;
    }

private:
    static void registerRelease(std::function<void()> release);
};
