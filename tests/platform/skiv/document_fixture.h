#pragma once

#include <memory>
#include <string_view>

#include <velk/url.h>
#include <velk/morl/engine.h>
#include <velk/skiv/item.h>

#include "../../support/document_fixture.h"

// A document made from source text in an engine of its own.
class SkivDocument : public VelTestDocument
{
protected:
    VelObject *load(std::string_view source)
    {
        return instantiate(std::make_unique<VelMorlEngine>(), VelUrl("file:///skiv-test/main.morl"), source);
    }

    VelSkivItem *item(std::string_view id) const { return velobject_cast<VelSkivItem>(object(id)); }
    void advance(double ms) { engine->clock().advance(ms); }
};
