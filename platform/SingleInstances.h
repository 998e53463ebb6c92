#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <new>

// The program's single-instance windows are made on first use and deleted by the program's
// closing pass, while the application object still exists (never by static destructors).
class SingleInstances
{
public:
    // Deletes every instance made so far, the latest first.
    static void releaseAll();

    // The instance kept in `slot`, made on first use. A window whose construction reaches its
    // own accessor again (directly or through another window's) gets the instance being built,
    // never a second one: only what its constructor has set up so far is ready to use.
    template <class T> static T& get(QPointer<T>& slot)
    {
        if (slot) {
            return *slot;
        }
        if (void* building = underConstruction(&slot)) {
            return *static_cast<T*>(building);
        }
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* memory = ::operator new(sizeof(T));
        beginConstruction(&slot, memory);
        T* instance = nullptr;
        try {
            instance = new (memory) T();
        } catch (...) {
            endConstruction(&slot);
            ::operator delete(memory);
            throw;
        }
        endConstruction(&slot);
        slot = instance;
        registerRelease([&slot] { delete slot.data(); });
        return *instance;
    }

private:
    static void registerRelease(std::function<void()> release);
    static void beginConstruction(const void* slot, void* memory);
    static void endConstruction(const void* slot);
    static void* underConstruction(const void* slot);
};
