// Measures the texts of the drawings of the page that textes_navigateur.sh
// builds: each drawing, inline in a <div class="dessin"> whose data-fichier
// names its file and data-pt-par-px gives the points that one of its pixels
// takes on paper, is laid out at its declared size, so that a pixel of its
// view box is a pixel of the page. For each drawing it reports every text
// whose font prints under data-police-min points, every two texts whose
// boxes, as the browser lays them out (their rotation included), overlap by
// more than data-tolerance pixels each way, and every text that a stroke of
// an axis enters by more than that: an axis's line ("trait-axe-x",
// "trait-axe-y", "trait-axe-principal"), a tick ("graduation-x",
// "graduation-y"), each as the band its stroke paints (butt ends), and an
// arrow head ("fleche"), as its box grown by half its stroke. A stroke that
// only touches a text's box (a tick ending where its value begins) leaves it
// readable and is no fault. It also reports every name or value of an axis
// (a text of class "nom-axe-x", "nom-axe-y", "valeur-axe-x" or
// "valeur-axe-y") whose box runs past the drawing's declared width or height
// by more than the tolerance: a viewer cuts it there; every name or value of
// an axis that another stroke of the drawing enters by more than the
// tolerance: each side of a line, a path or a polygon as the band its stroke
// paints (an outline of class "contour", a wall, a curve, a mark), a circle
// or a rectangle as the whole of what it paints (a bar's dot), all but the
// grid ("grille"), which lies under the texts; every axis whose line
// ("trait-axe-x", "trait-axe-y") is drawn without its name (a text of class
// "nom-axe-x", "nom-axe-y"); and every axis with two ticks or more that
// shows fewer than two values, whose scale cannot be read. The page's
// data-polices names the fonts the browser is to draw in, "|" between them:
// a text drawn in the browser's default font must measure as in one of
// them, else the drawings were not laid out in those fonts. It writes one
// line per fault, and a last line "bilan <drawings> <texts> <small texts>
// <overlapping pairs> <axis strokes> <arrow heads> <texts under a stroke or
// a head> <axis texts past the edge> <axes without their name> <strokes of
// the drawing> <axis texts under one> <axes with fewer than two values>",
// into the <pre id="resultats"> of the page.
(function () {
  "use strict";
  const page = document.getElementById("resultats");
  const policeMin = parseFloat(page.getAttribute("data-police-min"));
  const tolerance = parseFloat(page.getAttribute("data-tolerance"));
  const lignes = [];
  let nbDessins = 0, nbTextes = 0, nbPetits = 0, nbPaires = 0, nbTraits = 0, nbFleches = 0, nbSous = 0, nbDehors = 0;
  let nbSansNom = 0, nbDessin = 0, nbSurDessin = 0, nbSansEchelle = 0;
  const court = (t) => (t.length > 40 ? t.slice(0, 37) + "..." : t);
  const boite = (b) => "(" + b.g.toFixed(1) + ", " + b.h.toFixed(1) + " to " + b.d.toFixed(1) + ", " + b.b.toFixed(1) + ")";
  // The corners of a box, as a convex polygon.
  const coins = (b) => [[b.g, b.h], [b.d, b.h], [b.d, b.b], [b.g, b.b]];
  // Whether two convex polygons overlap by more than the tolerance along
  // every direction that could part them (their sides' normals): the
  // separating axis test, which for two boxes is the overlap of the texts.
  const penetrent = (p, q) => {
    for (const poly of [p, q]) {
      for (let k = 0; k < poly.length; k++) {
        const a = poly[k], b = poly[(k + 1) % poly.length];
        let nx = b[1] - a[1], ny = a[0] - b[0];
        const n = Math.hypot(nx, ny);
        if (n === 0) continue;
        nx /= n;
        ny /= n;
        const projection = (r) => {
          let min = Infinity, max = -Infinity;
          for (const c of r) {
            const v = c[0] * nx + c[1] * ny;
            min = Math.min(min, v);
            max = Math.max(max, v);
          }
          return [min, max];
        };
        const [pa, pb] = projection(p), [qa, qb] = projection(q);
        if (Math.min(pb, qb) - Math.max(pa, qa) <= tolerance) return false;
      }
    }
    return true;
  };
  // The classes of the strokes of the axes, which no text lies under.
  const traitsAxes = ["trait-axe-x", "trait-axe-y", "trait-axe-principal", "graduation-x", "graduation-y"];
  // The classes of the names and values of the axes, which lie inside the drawing.
  const textesAxes = ["nom-axe-x", "nom-axe-y", "valeur-axe-x", "valeur-axe-y"];
  // The fonts the texts are drawn in: a probe text in the default font and
  // in each font named, 100 pixels high.
  const polices = (page.getAttribute("data-polices") || "").split("|").filter((p) => p !== "");
  if (polices.length > 0) {
    const ns = "http://www.w3.org/2000/svg";
    const sonde = document.createElementNS(ns, "svg");
    sonde.setAttribute("width", "1000");
    sonde.setAttribute("height", "200");
    document.body.appendChild(sonde);
    const largeur = (police) => {
      const t = document.createElementNS(ns, "text");
      t.setAttribute("x", "0");
      t.setAttribute("y", "150");
      t.setAttribute("font-size", "100px");
      if (police) t.setAttribute("font-family", "'" + police + "'");
      t.textContent = "Yg0(m)";
      sonde.appendChild(t);
      return t.getBoundingClientRect().width;
    };
    const defaut = largeur(null);
    if (!polices.some((p) => Math.abs(largeur(p) - defaut) < 0.01))
      lignes.push("the browser drew the texts in none of the fonts " + polices.join(", ") + " (" + defaut.toFixed(2) +
                  " pixels for a probe)");
    document.body.removeChild(sonde);
  }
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
    const largeur = svg.width.baseVal.value, hauteur = svg.height.baseVal.value;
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
      const b = {texte: texte, g: r.left - cadre.left, d: r.right - cadre.left, h: r.top - cadre.top,
                 b: r.bottom - cadre.top, axe: textesAxes.includes(t.getAttribute("class") || "")};
      boites.push(b);
      if (b.axe &&
          (b.g < -tolerance || b.h < -tolerance || b.d > largeur + tolerance || b.b > hauteur + tolerance)) {
        nbDehors++;
        lignes.push(fichier + ": the text '" + court(texte) + "' " + boite(b) + " runs past the edge of the drawing " +
                    largeur + " x " + hauteur);
      }
    }
    for (const axe of ["x", "y"]) {
      const nomme = [...svg.querySelectorAll("text.nom-axe-" + axe)].some((t) => t.textContent.trim() !== "");
      if (svg.querySelector("line.trait-axe-" + axe) && !nomme) {
        nbSansNom++;
        lignes.push(fichier + ": the axis " + axe + " is drawn without its name");
      }
    }
    // The strokes of the axes in pixels of the drawing: a line as the band its
    // stroke paints (from end to end, half its width each side), an arrow
    // head as its box grown by half its stroke.
    const pixel = (element, x, y) => {
      const p = svg.createSVGPoint();
      p.x = x;
      p.y = y;
      const q = p.matrixTransform(element.getScreenCTM());
      return [q.x - cadre.left, q.y - cadre.top];
    };
    const traits = [];
    for (const l of svg.querySelectorAll("line")) {
      const classe = l.getAttribute("class") || "";
      if (!traitsAxes.includes(classe)) continue;
      nbTraits++;
      const a = pixel(l, l.x1.baseVal.value, l.y1.baseVal.value), b = pixel(l, l.x2.baseVal.value, l.y2.baseVal.value);
      const e = parseFloat(getComputedStyle(l).strokeWidth) / 2;
      const long = Math.hypot(b[0] - a[0], b[1] - a[1]);
      if (!(long > 0) || !(e > 0)) continue;
      const nx = -(b[1] - a[1]) / long * e, ny = (b[0] - a[0]) / long * e;
      traits.push({nom: "the " + classe + " from (" + a[0].toFixed(1) + ", " + a[1].toFixed(1) + ") to (" +
                        b[0].toFixed(1) + ", " + b[1].toFixed(1) + ")",
                   poly: [[a[0] + nx, a[1] + ny], [b[0] + nx, b[1] + ny], [b[0] - nx, b[1] - ny], [a[0] - nx, a[1] - ny]]});
    }
    for (const f of svg.querySelectorAll("path.fleche")) {
      nbFleches++;
      const r = f.getBoundingClientRect();
      const e = parseFloat(getComputedStyle(f).strokeWidth) / 2 || 0;
      const b = {g: r.left - cadre.left - e, d: r.right - cadre.left + e, h: r.top - cadre.top - e, b: r.bottom - cadre.top + e};
      traits.push({nom: "the arrow head " + boite(b), poly: coins(b)});
    }
    // The other strokes of the drawing, which no name or value of an axis
    // lies under: each side of a line, a path (M, L, Q and Z in absolute
    // pixels, a curve Q as 8 chords) or a polygon as the band its stroke
    // paints; a circle as its disc out to the outer edge of its stroke, a
    // rectangle as its box grown by half its stroke. Not the axes' own
    // strokes, the arrow heads (above) nor the grid.
    const dessin = [];
    const bande = (nom, a, b, e) => {
      const long = Math.hypot(b[0] - a[0], b[1] - a[1]);
      if (!(long > 0) || !(e > 0)) return;
      const nx = -(b[1] - a[1]) / long * e, ny = (b[0] - a[0]) / long * e;
      dessin.push({nom: nom + " from (" + a[0].toFixed(1) + ", " + a[1].toFixed(1) + ") to (" + b[0].toFixed(1) + ", " +
                        b[1].toFixed(1) + ")",
                   poly: [[a[0] + nx, a[1] + ny], [b[0] + nx, b[1] + ny], [b[0] - nx, b[1] - ny], [a[0] - nx, a[1] - ny]]});
    };
    for (const c of svg.querySelectorAll("line, path, polyline, polygon, circle, rect")) {
      const classe = c.getAttribute("class") || "";
      if (traitsAxes.includes(classe) || classe === "fleche" || classe === "grille") continue;
      const e = parseFloat(getComputedStyle(c).strokeWidth) / 2 || 0;
      const tag = c.tagName.toLowerCase();
      if (tag === "circle") {
        const centre = pixel(c, c.cx.baseVal.value, c.cy.baseVal.value);
        const bord = pixel(c, c.cx.baseVal.value + c.r.baseVal.value, c.cy.baseVal.value);
        const r = Math.hypot(bord[0] - centre[0], bord[1] - centre[1]) + e;
        if (r > 0) dessin.push({nom: "the circle about (" + centre[0].toFixed(1) + ", " + centre[1].toFixed(1) +
                                     "), radius " + r.toFixed(1), centre: centre, rayon: r});
        continue;
      }
      if (tag === "rect") {
        const p = pixel(c, c.x.baseVal.value, c.y.baseVal.value);
        const q = pixel(c, c.x.baseVal.value + c.width.baseVal.value, c.y.baseVal.value + c.height.baseVal.value);
        const b = {g: Math.min(p[0], q[0]) - e, d: Math.max(p[0], q[0]) + e, h: Math.min(p[1], q[1]) - e,
                   b: Math.max(p[1], q[1]) + e};
        dessin.push({nom: "the rectangle " + boite(b), poly: coins(b)});
        continue;
      }
      const nom = classe === "contour" ? "the outline's side" : "the " + (classe || tag) + (tag === "line" ? "" : "'s side");
      const points = [];
      let ferme = tag === "polygon";
      if (tag === "line") {
        points.push([c.x1.baseVal.value, c.y1.baseVal.value], [c.x2.baseVal.value, c.y2.baseVal.value]);
      } else if (tag === "path") {
        const d = c.getAttribute("d") || "";
        const jetons = d.match(/[MLQZ]|-?[0-9.]+(?:e[-+]?[0-9]+)?/gi) || [];
        let commande = "M";
        for (let k = 0; k < jetons.length;) {
          if (/^[MLQZ]$/i.test(jetons[k])) {
            commande = jetons[k++].toUpperCase();
            if (commande === "Z") ferme = true;
            continue;
          }
          if (commande === "Q" && points.length > 0 && k + 3 < jetons.length) {
            const p0 = points[points.length - 1], p1 = [+jetons[k], +jetons[k + 1]], p2 = [+jetons[k + 2], +jetons[k + 3]];
            for (let i = 1; i <= 8; i++) {
              const t = i / 8, u = 1 - t;
              points.push([u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]]);
            }
            k += 4;
          } else if (k + 1 < jetons.length) {
            points.push([+jetons[k], +jetons[k + 1]]);
            k += 2;
          } else {
            break;
          }
        }
      } else {
        for (const p of c.points) points.push([p.x, p.y]);
      }
      if (ferme && points.length > 2) points.push(points[0]);
      for (let k = 0; k + 1 < points.length; k++)
        bande(nom, pixel(c, points[k][0], points[k][1]), pixel(c, points[k + 1][0], points[k + 1][1]), e);
    }
    // A disc and a box overlap by more than the tolerance where the point of
    // the box nearest the centre lies that much inside the disc.
    const dansDisque = (t, b) => {
      const x = Math.max(b.g, Math.min(t.centre[0], b.d)), y = Math.max(b.h, Math.min(t.centre[1], b.b));
      return Math.hypot(x - t.centre[0], y - t.centre[1]) < t.rayon - tolerance;
    };
    for (const t of dessin) {
      nbDessin++;
      for (const b of boites) {
        if (b.axe && (t.poly ? penetrent(t.poly, coins(b)) : dansDisque(t, b))) {
          nbSurDessin++;
          lignes.push(fichier + ": " + t.nom + " runs into the text '" + court(b.texte) + "' " + boite(b));
        }
      }
    }
    // An axis whose scale cannot be read: two ticks or more, fewer than two values.
    for (const axe of ["x", "y"]) {
      const graduations = svg.querySelectorAll("line.graduation-" + axe).length;
      const valeurs = [...svg.querySelectorAll("text.valeur-axe-" + axe)].filter((t) => t.textContent.trim() !== "").length;
      if (graduations >= 2 && valeurs < 2) {
        nbSansEchelle++;
        lignes.push(fichier + ": the axis " + axe + " has " + graduations + " ticks and " + valeurs + " value" +
                    (valeurs === 1 ? "" : "s"));
      }
    }
    for (const t of traits) {
      for (const b of boites) {
        if (penetrent(t.poly, coins(b))) {
          nbSous++;
          lignes.push(fichier + ": " + t.nom + " runs into the text '" + court(b.texte) + "' " + boite(b));
        }
      }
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
  lignes.push("bilan " + nbDessins + " " + nbTextes + " " + nbPetits + " " + nbPaires + " " + nbTraits + " " + nbFleches +
              " " + nbSous + " " + nbDehors + " " + nbSansNom + " " + nbDessin + " " + nbSurDessin + " " + nbSansEchelle);
  page.textContent = lignes.join("\n");
})();
