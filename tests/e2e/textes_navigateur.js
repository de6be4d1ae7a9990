// Measures the texts of the drawings of the page that textes_navigateur.sh
// builds: each drawing, inline in a <div class="dessin"> whose data-fichier
// names its file and data-pt-par-px gives the points that one of its pixels
// takes on paper, is laid out at its declared size, so that a pixel of its
// view box is a pixel of the page. For each drawing it reports every text
// whose font prints under data-police-min points, and every two texts whose
// boxes, as the browser lays them out (their rotation included), overlap by
// more than data-tolerance pixels each way. It writes one line per fault,
// and a last line "bilan <drawings> <texts> <small texts> <overlapping
// pairs>", into the <pre id="resultats"> of the page.
(function () {
  "use strict";
  const page = document.getElementById("resultats");
  const policeMin = parseFloat(page.getAttribute("data-police-min"));
  const tolerance = parseFloat(page.getAttribute("data-tolerance"));
  const lignes = [];
  let nbDessins = 0, nbTextes = 0, nbPetits = 0, nbPaires = 0;
  const court = (t) => (t.length > 40 ? t.slice(0, 37) + "..." : t);
  for (const div of document.querySelectorAll("div.dessin")) {
    const fichier = div.getAttribute("data-fichier");
    const ptParPx = parseFloat(div.getAttribute("data-pt-par-px"));
    const svg = div.querySelector("svg");
    if (!svg) {
      lignes.push(fichier + ": no drawing to measure");
      continue;
    }
    nbDessins++;
    const cadre = svg.getBoundingClientRect();
    const boites = [];
    for (const t of svg.querySelectorAll("text")) {
      const texte = t.textContent.trim();
      if (texte === "") continue;
      nbTextes++;
      const px = parseFloat(getComputedStyle(t).fontSize);
      const pt = px * ptParPx;
      if (pt < policeMin - 1e-9) {
        nbPetits++;
        lignes.push(fichier + ": '" + court(texte) + "' prints at " + pt.toFixed(2) + " pt (" + px.toFixed(1) +
                    " px at " + ptParPx.toFixed(3) + " pt a pixel), under " + policeMin + " pt");
      }
      const r = t.getBoundingClientRect();
      boites.push({texte: texte, g: r.left - cadre.left, d: r.right - cadre.left, h: r.top - cadre.top,
                   b: r.bottom - cadre.top});
    }
    for (let i = 0; i < boites.length; i++) {
      for (let j = i + 1; j < boites.length; j++) {
        const a = boites[i], b = boites[j];
        const large = Math.min(a.d, b.d) - Math.max(a.g, b.g);
        const haut = Math.min(a.b, b.b) - Math.max(a.h, b.h);
        if (large > tolerance && haut > tolerance) {
          nbPaires++;
          lignes.push(fichier + ": the texts '" + court(a.texte) + "' (" + a.g.toFixed(1) + ", " + a.h.toFixed(1) +
                      " to " + a.d.toFixed(1) + ", " + a.b.toFixed(1) + ") and '" + court(b.texte) + "' (" +
                      b.g.toFixed(1) + ", " + b.h.toFixed(1) + " to " + b.d.toFixed(1) + ", " + b.b.toFixed(1) +
                      ") overlap");
        }
      }
    }
  }
  lignes.push("bilan " + nbDessins + " " + nbTextes + " " + nbPetits + " " + nbPaires);
  page.textContent = lignes.join("\n");
})();
