/*
 * Tests SingleInstances::get, which builds an object the first time its QPointer is empty and
 * returns that same object afterwards. releaseAll deletes the objects, latest made first. Recorder
 * logs each deletion to the shared deleted list. The second test checks that a constructor that
 * calls back into its own accessor still yields exactly one instance.
 */
#include "platform/SingleInstances.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<QString> deleted;

class Recorder : public QObject
{
public:
    ~Recorder() override { deleted.push_back(objectName()); }
};

QPointer<Recorder> first;
QPointer<Recorder> second;
} // namespace

TEST(SingleInstances, MadeOnFirstUseAndDeletedByTheClosingPassLatestFirst)
{
    // Clears instances left by other tests so the deletion log starts from nothing.
    SingleInstances::releaseAll();
    deleted.clear();

    Recorder& a = SingleInstances::get(first);
    a.setObjectName(QStringLiteral("first"));
    EXPECT_EQ(&SingleInstances::get(first), &a);
    SingleInstances::get(second).setObjectName(QStringLiteral("second"));

    SingleInstances::releaseAll();
    // second was made after first, so it is deleted first.
    EXPECT_EQ(deleted, (std::vector<QString>{QStringLiteral("second"), QStringLiteral("first")}));
    // The QPointer nulls itself on deletion, which is what makes the next get build a new object.
    EXPECT_TRUE(first.isNull());

    // A new run of accessors after the pass makes fresh instances.
    EXPECT_NE(&SingleInstances::get(first), nullptr);
    SingleInstances::releaseAll();
    // Two deletions from the first pass plus one for the fresh instance.
    EXPECT_EQ(deleted.size(), 3u);
}

namespace {
// A window whose construction reaches its own accessor, directly or through another window
// that it builds and that reaches back to it.
class Page;
class Window;
QPointer<Window> window;
QPointer<Page> page;
int windowsMade = 0;
Window* seenByItself = nullptr;
Window* seenByPage = nullptr;

class Page : public QObject
{
public:
    // Runs while Window's constructor is still running, so it reaches back to a window not yet
    // fully built.
    Page() { seenByPage = &SingleInstances::get(window); }
};

class Window : public QObject
{
public:
    Window()
    {
        ++windowsMade;
        // The test expects this to return the object under construction, with windowsMade staying
        // 1 rather than starting a second Window.
        seenByItself = &SingleInstances::get(window);
        SingleInstances::get(page);
    }
};
} // namespace

TEST(SingleInstances, AConstructionThatReachesItsOwnAccessorMakesOneInstance)
{
    SingleInstances::releaseAll();
    deleted.clear();
    windowsMade = 0;

    Window& made = SingleInstances::get(window);
    EXPECT_EQ(windowsMade, 1);
    EXPECT_EQ(seenByItself, &made);
    EXPECT_EQ(seenByPage, &made);
    EXPECT_EQ(window.data(), &made);
    EXPECT_EQ(&SingleInstances::get(window), &made);

    SingleInstances::releaseAll();
    EXPECT_TRUE(window.isNull());
    // The Page built during Window's construction is released by the same pass.
    EXPECT_TRUE(page.isNull());
}
