/*
 * Gives the shared run options the values they hold from program start.
 */
#include "reader/vek_options.hpp"

bool vek_edition_txt = true;
bool vek_edition_html = true;
bool vek_option_loi_ponderee = true;
double vek_option_ponderation_lois_ct_lt = 0.25;
bool vek_option_retour_etat_0 = false;
int vek_type_option_retour_etat_0 = 2;
