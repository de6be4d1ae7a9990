// Run by ecran_navigateur.sh at the end of the body of a note: measures,
// as the browser lays it out, the text of each heading, paragraph, item of a
// list, caption and table's cell shown (of the header, the body and the
// table of contents) against the right edge of its own box, past which a
// word that does not break goes (a mark that the style sets in the left
// margin, as the sign before an entry of the table of contents, is not
// one), and against the window's edges, and writes in the element
// "ecran_resultats" one line per text that passes them by more than half a
// pixel, then "fenetre <width of the window>" and "fin <number of texts
// measured>".
(function () {
  // The left and right edges of the characters of the texts inside element
  // `e`, or null for none shown.
  function etendue_des_textes(e) {
    var parcours = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    var etendue = document.createRange();
    var g = Infinity, d = -Infinity;
    for (var n = parcours.nextNode(); n; n = parcours.nextNode()) {
      if (!n.data.trim()) continue;
      etendue.selectNodeContents(n);
      var r = etendue.getBoundingClientRect();
      if (!r.width) continue;
      g = Math.min(g, r.left);
      d = Math.max(d, r.right);
    }
    return d > g ? {left: g, right: d} : null;
  }
  var sortie = document.getElementById('ecran_resultats');
  var fenetre = document.documentElement.clientWidth;
  var lignes = [];
  var mesures = 0;
  var textes = document.querySelectorAll('h1, h2, h3, h4, h5, h6, p, li, caption, td, th');
  for (var i = 0; i < textes.length; i++) {
    var e = textes[i];
    if (!e.getClientRects().length || !e.textContent.trim()) continue;
    var boite = e.getBoundingClientRect();
    var texte = etendue_des_textes(e);
    if (!texte) continue;
    mesures++;
    var nom = e.tagName.toLowerCase() + " '" + e.textContent.replace(/\s+/g, ' ').trim().substring(0, 40) + "'";
    var depasse = texte.right - boite.right;
    if (depasse > 0.5) lignes.push(nom + ' passes its box by ' + Math.round(depasse) + ' px');
    depasse = Math.max(texte.right - fenetre, -texte.left);
    if (depasse > 0.5) lignes.push(nom + ' passes the window by ' + Math.round(depasse) + ' px');
  }
  lignes.push('fenetre ' + fenetre);
  lignes.push('fin ' + mesures);
  sortie.textContent = '\n' + lignes.join('\n') + '\n';
})();
