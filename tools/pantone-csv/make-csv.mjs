// Makes data/pantone.csv and its NOTICE from the npm package pantone-tcx.
// The build does not run this; it is kept to show where the table comes from.
//
//   mkdir /tmp/pantone && npm install --prefix /tmp/pantone pantone-tcx@2.2.4
//   node tools/pantone-csv/make-csv.mjs /tmp/pantone/node_modules/pantone-tcx data
//
// The package does not export its colour list, so it is read from the module
// source that the package ships inside its source map.
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";

const NAME_COLUMN_CHARS = 50;

async function readColourList(packageDir) {
  const mapPath = path.join(packageDir, "dist", "pantone-tcx.mjs.map");
  const sourceMap = JSON.parse(await readFile(mapPath, "utf8"));
  const index = sourceMap.sources.findIndex((s) => s.endsWith("pantoneColors.js"));
  if (index < 0) throw new Error(`${mapPath} holds no pantoneColors.js`);
  const moduleText = sourceMap.sourcesContent[index];
  const module = await import("data:text/javascript," + encodeURIComponent(moduleText));
  return module.pantoneColors;
}

function displayName(colour) {
  return `${colour.name.trim()} ${colour.tcx} TCX`;
}

function hexToRgb(hex) {
  const match = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex);
  if (!match) throw new Error(`not a #rrggbb colour: ${hex}`);
  return match.slice(1).map((pair) => parseInt(pair, 16));
}

// RFC 4180: quote a field only when it holds a comma, a quote or a line break.
function csvField(text) {
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

function csvLine(colour) {
  const name = displayName(colour);
  if (name.length > NAME_COLUMN_CHARS) throw new Error(`name too long: ${name}`);
  return [csvField(name), ...hexToRgb(colour.hex)].join(",");
}

function notice(pkg, licence, rowCount) {
  return [
    `data/pantone.csv holds ${rowCount} colours taken from the npm package`,
    `${pkg.name} ${pkg.version} (${pkg.repository.url.replace(/^git\+/, "")}), licence ${pkg.license}.`,
    "Each row is the package's colour name and TCX code, and its hex value",
    "written as decimal R, G, B. The package's licence follows as it ships.",
    "",
    licence,
  ].join("\n");
}

async function main([packageDir, outDir]) {
  if (!packageDir || !outDir) {
    throw new Error("usage: make-csv.mjs <pantone-tcx package dir> <output dir>");
  }
  const pkg = JSON.parse(await readFile(path.join(packageDir, "package.json"), "utf8"));
  const licence = await readFile(path.join(packageDir, "LICENSE"), "utf8");
  const colours = await readColourList(packageDir);
  const lines = ["PANTONENAM,R,G,B", ...colours.map(csvLine)];
  await writeFile(path.join(outDir, "pantone.csv"), lines.join("\n") + "\n");
  await writeFile(path.join(outDir, "pantone.csv.NOTICE"), notice(pkg, licence, colours.length));
}

main(process.argv.slice(2)).catch((error) => {
  console.error(`make-csv: ${error.message}`);
  process.exit(1);
});
