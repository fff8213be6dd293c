#pragma once

// Objects that want to hear when the engine starts and finishes building them: classBegin() right after
// the object is created, before any of its properties are set; componentComplete() once every object of the
// document exists and every binding has been evaluated once. Implemented by native types; the engine finds
// the interface through velk_metacast(VelMorlParserStatus::interfaceName), which the implementing class
// answers with static_cast<VelMorlParserStatus *>(this).
class VelMorlParserStatus
{
public:
    static constexpr const char interfaceName[] = "VelMorlParserStatus";

    virtual ~VelMorlParserStatus() = default;
    virtual void classBegin() = 0;
    virtual void componentComplete() = 0;
};
