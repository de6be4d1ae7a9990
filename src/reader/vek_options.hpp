// Run options, set by the "OPTI" command of the main program and read by the
// materials, the checks and the sizing. They carry over from one command to
// the next for the rest of the run: "OPTI" is refused after the first "MATE",
// since the materials build their laws with them.
#pragma once

// The text and HTML notes are written (never changed).
extern bool vek_edition_txt;
extern bool vek_edition_html;
// Weighted short-term and long-term concrete laws are wanted.
extern bool vek_option_loi_ponderee;
// Weight between the short-term and long-term concrete laws.
extern double vek_option_ponderation_lois_ct_lt;
// Prestressed sections use the return-to-state-0 method.
extern bool vek_option_retour_etat_0;
// Kind of return to state 0: 1 "INST", 2 "IDEN".
extern int vek_type_option_retour_etat_0;
