#pragma once

class CCommandTable;
class CMainFrame;

// Enters every command of the program into the table: what each does and
// when it is enabled.
void RegisterCommands(CCommandTable& table, CMainFrame& frame);
