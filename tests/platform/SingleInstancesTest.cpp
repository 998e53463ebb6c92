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
    SingleInstances::releaseAll();
    deleted.clear();

    Recorder& a = SingleInstances::get(first);
    a.setObjectName(QStringLiteral("first"));
    EXPECT_EQ(&SingleInstances::get(first), &a);
    SingleInstances::get(second).setObjectName(QStringLiteral("second"));

    SingleInstances::releaseAll();
    EXPECT_EQ(deleted, (std::vector<QString>{QStringLiteral("second"), QStringLiteral("first")}));
    EXPECT_TRUE(first.isNull());

    // A new run of accessors after the pass makes fresh instances.
    EXPECT_NE(&SingleInstances::get(first), nullptr);
    SingleInstances::releaseAll();
    EXPECT_EQ(deleted.size(), 3u);
}
