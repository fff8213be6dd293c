#pragma once

#include <string_view>

#include <velk/global.h>
#include <velk/object.h>

// Judges the text of a TextInput: acceptable, intermediate (not yet acceptable, but typing may make it so) or
// invalid (the input refuses the edit that would give it). A subclass emits `changed` when its verdicts may
// have changed, so that the inputs it serves judge their text again.
class VEL_EXPORT VelSkivValidator : public VelObject
{
    VEL_OBJECT(VelSkivValidator)

public:
    enum State : int { Invalid, Intermediate, Acceptable };

    explicit VelSkivValidator(VelObject *parent = nullptr);
    ~VelSkivValidator() override;

    virtual State validate(std::string_view text) const = 0;

protected:
#define VEL_SKIV_VALIDATOR_SIGNALS(X) X(Changed, changed)
    enum Signal { VEL_SKIV_VALIDATOR_SIGNALS(VEL_SIGNAL_ENUMERATOR) };

    // Emits `changed` (a subclass's own signals are numbered from its own list).
    void notifyChanged() { velEmit(this, Changed); }
};
