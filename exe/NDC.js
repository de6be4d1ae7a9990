/* vek - calculation note: folding and unfolding of the table of contents.
   Markup written by the note: the entries under entry N are the list
   <ol class="switchcontent" id="scN">, and the control in front of entry N is
   <span class="showstate" onClick="expandcontent(this, 'scN')">.
   Every sub-list is folded when the page has loaded. */

var ndc_signe_ouvert = "\u2212";
var ndc_signe_ferme = "+";

function ndc_a_la_classe(element, classe) {
  return (" " + element.className + " ").indexOf(" " + classe + " ") >= 0;
}

function ndc_marquer(controle, ouvert) {
  if (!controle) return;
  controle.innerHTML = ouvert ? ndc_signe_ouvert : ndc_signe_ferme;
  controle.className = ouvert ? "showstate ouvert" : "showstate";
  controle.title = ouvert ? "Replier" : "D\u00e9plier";
}

/* Folds or unfolds the list of id cid; curobj is its control. */
function expandcontent(curobj, cid) {
  var liste = document.getElementById(cid);
  if (!liste) return;
  var ouvrir = liste.style.display == "none";
  liste.style.display = ouvrir ? "block" : "none";
  ndc_marquer(curobj, ouvrir);
}

function ndc_replier_tout() {
  var listes = document.getElementsByTagName("ol");
  for (var i = 0; i < listes.length; i++) {
    if (ndc_a_la_classe(listes[i], "switchcontent")) listes[i].style.display = "none";
  }
  var controles = document.getElementsByTagName("span");
  for (var j = 0; j < controles.length; j++) {
    if (ndc_a_la_classe(controles[j], "showstate")) ndc_marquer(controles[j], false);
  }
}

if (window.addEventListener) {
  window.addEventListener("load", ndc_replier_tout, false);
} else if (window.attachEvent) {
  window.attachEvent("onload", ndc_replier_tout);
}
