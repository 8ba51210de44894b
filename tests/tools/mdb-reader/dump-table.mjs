// Prints a table of a Jet file as read by mdb-reader, as RFC 4180 CSV:
//   node dump-table.mjs rows <file.mdb> <table>     header line, then the rows
//   node dump-table.mjs columns <file.mdb> <table>  name,type,size per column
import { readFileSync } from "node:fs";
import MDBReader from "mdb-reader";

function csvField(value) {
  const text = String(value);
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

function csvLine(values) {
  return values.map(csvField).join(",") + "\n";
}

function rowsCsv(table) {
  const names = table.getColumnNames();
  const rows = table.getData().map((row) => csvLine(names.map((name) => row[name])));
  return csvLine(names) + rows.join("");
}

function columnsCsv(table) {
  return table.getColumns().map((c) => csvLine([c.name, c.type, c.size])).join("");
}

const [mode, file, tableName] = process.argv.slice(2);
const dumps = { rows: rowsCsv, columns: columnsCsv };
if (!dumps[mode] || !file || !tableName) {
  console.error("usage: dump-table.mjs rows|columns <file.mdb> <table>");
  process.exit(2);
}
const reader = new MDBReader(readFileSync(file));
if (!reader.getTableNames().includes(tableName)) {
  console.error(`dump-table: ${file} lists no table ${tableName}`);
  process.exit(1);
}
process.stdout.write(dumps[mode](reader.getTable(tableName)));
