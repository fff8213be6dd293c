#pragma once

class VelObject;

// The engine's side of velMorlObjectLocation: an object it creates is located by its outermost declaration,
// read from the object's layers while it lives, with nothing copied for it.
void velMorlLocateByDeclaration(const VelObject *object);
// Drops the object's location, as its engine data goes.
void velMorlForgetLocation(const VelObject *object);
