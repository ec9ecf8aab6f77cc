/*
 * Gives every callback a do-nothing body and has both feed calls return eOk, so an output that
 * overrides only onAddRow still reports success at both ends.
 */
#include "core/Qvx_ListOutputCallback.h"

Qvx_ListOutputCallback::~Qvx_ListOutputCallback() = default;

Acad::ErrorStatus Qvx_ListOutputCallback::onStartFeed() { return Acad::eOk; }

Acad::ErrorStatus Qvx_ListOutputCallback::onEndFeed() { return Acad::eOk; }

void Qvx_ListOutputCallback::onNewPage() {}

void Qvx_ListOutputCallback::onAddRow(const Qvx_StringArray&) {}

void Qvx_ListOutputCallback::onAddSubTotals(const Qvx_StringArray&, const Qvx_StringArray&, bool, int) {}

void Qvx_ListOutputCallback::onAddSeperation(int) {}
