# The command-line tool as its users call it: one run per command on fixed inputs.
#
# One row a test: "NAME|ARGUMENTS|CHECK". The test is called tool_NAME and runs boardgames-tool
# with ARGUMENTS, split as a shell would (so a quoted argument may hold spaces); in them <data>
# stands for tests/tool_data and <assets> for the shipped assets folder. CHECK says what passes:
# empty, a zero exit status; "fails", any other status; "exits N", status N exactly;
# "prints REGEX", output that REGEX matches; "exits N prints REGEX", both.
set(TOOL_DATA ${CMAKE_SOURCE_DIR}/tests/tool_data)
set(TOOL_TESTS
  "texts_check_shipped_table|texts check <assets>/Texts.csv|"
  "texts_check_reports_every_problem|texts check <data>/broken_texts.csv|fails"
  "texts_check_problem_lines|texts check <data>/broken_texts.csv|prints broken_texts.csv:3:1: [^\n]*hello[^\n]*\n[^\n]*broken_texts.csv:4:11: [^\n]*\n[^\n]*broken_texts.csv:5:[0-9]+: [^\n]*\n[^\n]*3 problems"
  "texts_get_line_break|texts get <assets>/Texts.csv EN rate_text|prints lot!\r\nThank"
  "texts_check_notes_skipped_line|texts check <data>/texts_skipped_line.csv|prints texts_skipped_line.csv:3:1: the text code is empty\\; the line is skipped \\(note\\)\ntexts_skipped_line.csv: OK, 1 text codes"
  "reversi_perft_6|reversi perft 6|prints ^8200\n$"
  "reversi_perft_depth_bounded|reversi perft 13|prints N must be a whole number from 0 to 12"
  "reversi_values_opening|reversi values <data>/reversi_start.txt|prints ^3 2 6\n2 3 6\n5 4 6\n4 5 6\n$"
  "reversi_values_names_the_cell_characters|reversi values <data>/reversi_bad_cell.txt|prints line 3, column 3: unexpected 'x' \\(a cell is '\\.' when empty, '1' or '2'\\)"
  # The expert's move: exact near the end (the margin the plain minimax finds too), a pass, a
  # finished match, and the options and files it refuses.
  "reversi_think_exact_ending|reversi think <data>/reversi_think_ending.txt|prints ^c8 score -1200 exact depth 10 nodes [0-9]+ time [0-9]+ ms\n$"
  "reversi_think_depth|reversi think <data>/reversi_think_ending.txt --depth 3|prints ^[a-h][1-8] score -?[0-9]+ depth 3 nodes [0-9]+ time [0-9]+ ms\n$"
  "reversi_think_pass|reversi think <data>/reversi_think_pass.txt --millis 50|prints ^-- score "
  "reversi_think_match_over|reversi think <data>/reversi_think_over.txt|exits 3 prints ^no move\n$"
  "reversi_think_depth_bounded|reversi think <data>/reversi_think_ending.txt --depth 0|exits 2 prints --depth must be a whole number from 1 to 64"
  "reversi_think_one_limit|reversi think <data>/reversi_think_ending.txt --millis 5 --depth 3|exits 2 prints either --millis M or --depth D"
  "reversi_think_needs_the_turn|reversi think <data>/reversi_start.txt|exits 1 prints reversi_start.txt: the last line must be"
  "selfplay_reversi_expert|selfplay reversi --games 1 --seed 3 --levels 3,4 --millis 5|prints \ntotal: 1 matches at levels 3,4: player 1 won [01], player 2 won [01], draws [01], undecided 0, "
  "selfplay_reversi_millis_bounded|selfplay reversi --games 1 --seed 3 --levels 3,4 --millis 0|exits 2 prints --millis must be a positive whole number"
  "selfplay_reversi|selfplay reversi --games 3 --seed 5 --levels 3,2|prints \ntotal: 3 matches at levels 3,2: "
  # Self-play's last line, as scripts/soak.sh reads it.
  "selfplay_reversi_total_line|selfplay reversi --games 2 --seed 9 --levels 1,3|prints \ntotal: 2 matches at levels 1,3: player 1 won [0-9]+, player 2 won [0-9]+, draws [0-9]+, undecided 0, "
  # The chess expert's move in SAN under the app's rules: a mate found and marked, a promotion, a
  # finished position, a budget, and the files and options it refuses.
  "chess_think_mate|chess think <data>/chess_think_mate.txt --depth 3|prints ^Ra8# score mate 1 depth [0-9]+ nodes [0-9]+ time [0-9]+ ms\n$"
  "chess_think_promotion|chess think <data>/chess_think_promotion.txt --depth 3|prints ^h8=[QR]# score mate 1 "
  "chess_think_budget|chess think <data>/chess_think_mate.txt --millis 50|prints ^Ra8# score mate 1 "
  "chess_think_match_over|chess think <data>/chess_think_over.txt|exits 3 prints ^no move\n$"
  "chess_think_bad_fen|chess think <data>/chess_think_no_king.txt|exits 1 prints chess_think_no_king.txt: each side needs exactly one king"
  "chess_think_one_line|chess think <data>/chess_think_two_lines.txt|exits 1 prints chess_think_two_lines.txt: line 3: a second line after the FEN"
  "chess_think_depth_bounded|chess think <data>/chess_think_mate.txt --depth 65|exits 2 prints --depth must be a whole number from 1 to 64"
  "chess_think_one_limit|chess think <data>/chess_think_mate.txt --millis 5 --depth 3|exits 2 prints either --millis M or --depth D"
  "chess_perft_start_4|chess perft 4|prints ^197281\n$"
  "chess_perft_endgame_4|chess perft 4 \"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -\"|prints ^43238\n$"
  # Castling for both sides on both wings, then promotions (some by capturing an unmoved rook),
  # three plies deep, so what a castling or a promotion leaves behind is played on.
  "chess_perft_castlings_3|chess perft 3 \"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -\"|prints ^13922\n$"
  "chess_perft_promotions_3|chess perft 3 \"r3k2r/1P6/8/8/8/8/1p6/R3K2R w KQkq -\"|prints ^13882\n$"
  "chess_perft_refuses_a_bad_position|chess perft 2 \"4k3/8/8/8/8/8/8/4K3 w K -\"|fails"
  "selfplay_chess|selfplay chess --games 3 --seed 5 --level 3|prints \ntotal: 3 matches at levels 1,3: player 1 won [0-9]+, player 2 won [0-9]+, undecided [0-9]+, "
  "chess_engine_bestmove_start|chess-engine bestmove <data>/chess_start.txt --depth 3|prints ^move 1 0 2 2 score 50 nodes 1122\n$"
  "chess_engine_no_move_fails|chess-engine bestmove <data>/chess_no_black.txt --depth 2|exits 3"
  "chess_engine_no_move_says_so|chess-engine bestmove <data>/chess_no_black.txt --depth 2|prints ^no move\n"
  "chess_engine_depth_zero_refused|chess-engine bestmove <data>/chess_start.txt --depth 0|exits 2"
  "chess_engine_level_outside_the_levels|chess-engine bestmove <data>/chess_start.txt --level 6|prints --level takes the computer levels 1 to 5"
  "checkers_perft_8|checkers perft 8|prints ^845931\n$"
  "checkers_values|checkers values <data>/checkers_values.txt|prints ^1 1 2 2 -7\n1 1 0 2 0\n4 2 5 3 -18\n4 2 3 3 -7\n$"
  # Only player 2 can capture: the capture is its only candidate.
  "checkers_values_forced_capture|checkers values <data>/checkers_values_capture.txt|prints ^2 2 4 4 -5\n$"
  "selfplay_checkers|selfplay checkers --games 3 --seed 5 --levels 3,2|prints \ntotal: 3 matches at levels 3,2: player 1 won [0-3], player 2 won [0-3], undecided [0-3], "
  # The expert (level 4) on either side, on a small budget; the total line keeps its form.
  "selfplay_checkers_expert|selfplay checkers --games 1 --seed 5 --levels 4,3 --millis 20|prints \ntotal: 1 matches at levels 4,3: player 1 won [0-1], player 2 won [0-1], undecided [0-1], "
  "selfplay_millis_must_be_positive|selfplay checkers --games 1 --seed 5 --millis 0|prints --millis must be a positive whole number"
  # The expert's turn in notation first, then its score, depth, nodes and time: a fixed depth
  # answers the same every time; a proven win stops before it.
  "checkers_think_depth|checkers think <data>/checkers_think.txt --depth 9|prints ^14-11 score 29991 depth 7 nodes [0-9]+ time [0-9.]+ ms\n$"
  "checkers_think_lost|checkers think <data>/checkers_think_lost.txt|exits 3"
  "checkers_think_needs_the_turn|checkers think <data>/checkers_values.txt|prints checkers_values.txt: the last line must be"
  "morris_perft_5|morris perft 5|prints ^5140800\n$"
  "morris_perft_file|morris perft 3 <data>/morris_move.txt|prints ^1918\n$"
  # A finished match has no sequence to count; one that no match reaches is still refused.
  "morris_perft_blocked_mover|morris perft 2 <data>/morris_blocked.txt|prints ^0\n$"
  "morris_perft_beaten_mover|morris perft 1 <data>/morris_beaten.txt|prints ^0\n$"
  "morris_perft_refuses_an_unreachable_end|morris perft 1 <data>/morris_beaten_not_to_move.txt|prints so the match ended with player 1 to move"
  "morris_values_refuse_a_finished_match|morris values <data>/morris_blocked.txt|prints player 1 cannot move: the match is over"
  "morris_values_place|morris values <data>/morris_place.txt|prints ^2 0 -359998\n2 1 -360999\n0 2 -357999\n1 2 640000\n"
  "morris_values_move|morris values <data>/morris_move.txt|prints \n1 1 2 1 1000000\n2 2 2 1 280000\n2 2 2 3 280000\n2 4 2 3 910000\n2 4 2 5 910000\n$"
  "morris_values_remove|morris values <data>/morris_remove.txt|prints ^1 4 -1360000\n$"
  # With three pieces the computer flies and judges each flight by its static value alone.
  "morris_values_flying|morris values <data>/morris_flying.txt|prints ^0 0 1 0 -363002\n0 0 0 1 -362004\n0 0 2 1 -362004\n"
  "morris_values_bad_file|morris values <data>/broken_texts.csv|prints broken_texts.csv: line 1: square 0 needs 8 cells"
  "selfplay_morris|selfplay morris --games 3 --seed 5 --levels 3,2|prints \ntotal: 3 matches at levels 3,2: player 1 won [0-9]+, player 2 won [0-9]+, undecided [0-9]+"
  "morris_think_mill_that_wins|morris think <data>/morris_think.txt --depth 3|prints ^d6-d7x[a-g][1-7] score 29999 depth 1 nodes [0-9]+ time"
  "morris_think_depth_bounded|morris think <data>/morris_think.txt --depth 0|prints --depth must be a whole number from 1 to 60"
  "selfplay_morris_expert|selfplay morris --games 1 --seed 5 --levels 3,4 --millis 20|prints \ntotal: 1 matches at levels 3,4: player 1 won [0-1], player 2 won [0-1], undecided [0-1]"
  "help|--help|prints usage: boardgames-tool COMMAND[^\n]*\n.*--levels A,B.*--version"
  "version|--version|prints ^boardgames-tool [0-9]+\\.[0-9]+\\.[0-9]+\n$"
  "unknown_command_names_the_commands|frobnicate|prints unknown command 'frobnicate'\\; the commands are texts reversi [a-z -]*selfplay"
  # Saved matches of the four games replayed to their final position, and the refusals of a file
  # that does not replay (its line, its move, a non-zero exit).
  "match_check_chess|match check <data>/match_chess.pgn|prints ^q4rk1/1b1nbppp/2Pp1n2/1p2p3/4P3/1BP2N1P/1P3PP1/1NBQR1K1 b - - 0 15\nturn 2\n$"
  "match_check_reversi|match check <data>/match_reversi.pgn|prints ^\\.\\.\\.\\.\\.\\.\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\n\\.\\.21\\.\\.\\.\\.\n\\.\\.\\.12\\.\\.\\.\n\\.\\.\\.122\\.\\.\n\\.\\.\\.1\\.\\.\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\nturn 2\n$"
  "match_check_checkers|match check <data>/match_checkers.pgn|prints ^2\\.2\\.2\\.2\\.\n\\.2\\.2\\.2\\.2\n1\\.2\\.2\\.2\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\n\\.1\\.\\.\\.1\\.1\n1\\.1\\.1\\.1\\.\n\\.1\\.1\\.1\\.1\nturn 2\n$"
  "match_check_morris|match check <data>/match_morris.pgn|prints ^222\\.\\.1\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\n\\.\\.\\.\\.\\.\\.\\.\\.\ntoplace 7 6\nturn 1\n$"
  "match_check_illegal_move|match check <data>/match_chess_illegal.pgn|exits 1 prints match_chess_illegal.pgn: line 12: O-O: illegal move\n"
  "match_check_damaged_file|match check <data>/match_damaged.pgn|exits 1 prints match_damaged.pgn: line 5: a comment that does not end\n"
  "match_check_unknown_tag_value|match check <data>/match_unknown_level.pgn|exits 1 prints match_unknown_level.pgn: line 3: unknown Level \"9\" \\(1 to 5\\)\n"
  "match_check_missing_file|match check <data>/no_such_match.pgn|exits 1 prints cannot read .*no_such_match.pgn"
  "match_usage|match verify|exits 2 prints usage: boardgames-tool match check FILE"
  # Mistakes on the tool's command line are refused rather than read as something else.
  "selfplay_refuses_a_repeated_option|selfplay reversi --games 1 --seed 1 --seed 2|prints --seed is given more than once"
  "chess_engine_refuses_a_repeated_option|chess-engine bestmove <data>/chess_start.txt --depth 3 --depth 4|prints --depth is given more than once"
  "selfplay_chess_expert_white|selfplay chess --games 1 --seed 5 --levels 4,3 --millis 20|prints \ntotal: 1 matches at levels 4,3: "
  "selfplay_chess_expert_black|selfplay chess --games 1 --seed 5 --levels 1,4 --millis 20|prints \ntotal: 1 matches at levels 1,4: "
  "selfplay_chess_levels_refused|selfplay chess --games 1 --seed 5 --levels 2,3|exits 2 prints --levels must be A,B with A 1 \\(random moves\\) or 4 and B from 1 to 4"
)

foreach(row IN LISTS TOOL_TESTS)
  string(FIND "${row}" "|" first)
  string(SUBSTRING "${row}" 0 ${first} name)
  math(EXPR rest_start "${first} + 1")
  string(SUBSTRING "${row}" ${rest_start} -1 rest)
  string(FIND "${rest}" "|" second)
  string(SUBSTRING "${rest}" 0 ${second} arguments)
  math(EXPR check_start "${second} + 1")
  string(SUBSTRING "${rest}" ${check_start} -1 check)
  separate_arguments(words UNIX_COMMAND "${arguments}")
  set(arguments "")
  foreach(word IN LISTS words)
    string(REPLACE "<data>" "${TOOL_DATA}" word "${word}")
    string(REPLACE "<assets>" "${CMAKE_SOURCE_DIR}/assets" word "${word}")
    list(APPEND arguments "${word}")
  endforeach()

  # "exits N prints REGEX" checks both.
  if(check MATCHES "^exits ([0-9]+)( prints (.*))?$")
    add_test(NAME tool_${name} COMMAND ${TOOL_DATA}/expect_status.sh ${CMAKE_MATCH_1}
      $<TARGET_FILE:boardgames-tool> ${arguments})
  else()
    add_test(NAME tool_${name} COMMAND boardgames-tool ${arguments})
  endif()
  if(check MATCHES "^exits [0-9]+ prints (.*)$")
    set_tests_properties(tool_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${CMAKE_MATCH_1}")
  elseif(check STREQUAL "fails")
    set_tests_properties(tool_${name} PROPERTIES WILL_FAIL TRUE)
  elseif(check MATCHES "^prints ")
    string(SUBSTRING "${check}" 7 -1 expression)
    set_tests_properties(tool_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expression}")
  elseif(NOT check STREQUAL "" AND NOT check MATCHES "^exits ")
    message(FATAL_ERROR "tool test ${name}: unknown check '${check}'")
  endif()
endforeach()
