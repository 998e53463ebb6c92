#pragma once

#include <QList>

// Sets the objective globals as the objective page leaves them after a change: type, coding
// prescription and chosen prescriptions, then the counters and family flags its summary
// derives. In types 0 and 1 the coding prescription's own box is ticked, as the page forces it.
void setObjective(int type, int unique, const QList<int>& chosen = {});
