#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Each subcommand of boardgames-tool gets the words after its name and writes to out / err.
// It returns the process exit code.
namespace tool {

using Args = std::vector<std::string>;

int RunTexts(const Args& args, std::ostream& out, std::ostream& err);
int RunReversi(const Args& args, std::ostream& out, std::ostream& err);
int RunCheckers(const Args& args, std::ostream& out, std::ostream& err);
// "selfplay checkers ..."; the selfplay command hands it over.
int RunSelfplayCheckers(const Args& args, std::ostream& out, std::ostream& err);
int RunSelfplay(const Args& args, std::ostream& out, std::ostream& err);
int RunChess(const Args& args, std::ostream& out, std::ostream& err);
// selfplay chess --games N --seed S [--level B], dispatched from RunSelfplay.
int RunChessSelfplay(const Args& args, std::ostream& out, std::ostream& err);
// chess uci: UCI commands from standard input, answers on out.
int RunChessUci(const Args& args, std::ostream& out, std::ostream& err);
int RunChessEngine(const Args& args, std::ostream& out, std::ostream& err);
int RunMorris(const Args& args, std::ostream& out, std::ostream& err);
// "checkers think FILE ..." and "morris think FILE ...": the expert's turn for the player to move.
int RunCheckersThink(const Args& args, std::ostream& out, std::ostream& err);
int RunMorrisThink(const Args& args, std::ostream& out, std::ostream& err);
int RunSelfplayMorris(const Args& args, std::ostream& out, std::ostream& err);
// match check FILE: a saved match replayed through its game's rules.
int RunMatch(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tool
