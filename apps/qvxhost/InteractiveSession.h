#pragma once
// The interactive session: the host's main window on a real display, from
// which every launcher can be started on the demo records.

class HostProgram;

int runInteractiveSession(HostProgram& host);
