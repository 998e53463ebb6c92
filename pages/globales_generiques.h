#pragma once

// Program-wide state shared by the pages.
namespace globales_generiques {

// Raised by a page around the changes it makes to its own controls (restoring settings,
// reverting the objective, showing a page), so that the change handlers of those controls
// skip their dialogs and side effects while it is not zero. A counter, so brackets may nest.
extern int Changement_interne;

// A stage number a developer sets in the code while hunting an error; 0 otherwise.
extern int Stade_debug;

// Raises the counter for the lifetime of the guard.
class InternalChange
{
public:
    InternalChange() { ++Changement_interne; }
    ~InternalChange() { --Changement_interne; }
    InternalChange(const InternalChange&) = delete;
    InternalChange& operator=(const InternalChange&) = delete;
};

} // namespace globales_generiques
