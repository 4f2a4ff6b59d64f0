// Pictures of the page's main window at a device pixel ratio, and the measures
// that tell a picture drawn at that ratio from a smaller one scaled up.
import { decodePng, luminance } from './png.js';

// The window's design, in CSS pixels: the client area of Form1.
export const clientWidth = 301;
export const clientHeight = 133;

// A step in brightness that a person sees as an edge.
const edgeStep = 32;

// The window, its frame and caption included, on whole CSS pixels.
export async function windowRect(ui, selector = '#Form1') {
  const box = await ui.boxOf(selector);
  const x = Math.floor(box.x);
  const y = Math.floor(box.y);
  return { x, y, width: Math.ceil(box.x + box.width) - x, height: Math.ceil(box.y + box.height) - y };
}

// The PNG picture of rect as the page draws it now.
export async function capture(ui, rect) {
  return Buffer.from(await ui.page.screenshot({ type: 'png', clip: rect, captureBeyondViewport: false }));
}

export function pictureOf(png) {
  return decodePng(png);
}

// The largest step in brightness between neighbours in a row: a hard edge keeps
// it at any scale, a blurred one spreads it over several pixels.
export function sharpestStep(picture) {
  let sharpest = 0;
  for (let y = 0; y < picture.height; y += 1) {
    for (let x = 1; x < picture.width; x += 1) {
      sharpest = Math.max(sharpest, Math.abs(luminance(picture, x, y) - luminance(picture, x - 1, y)));
    }
  }
  return sharpest;
}

// Neighbours in a row that differ as an edge does.
export function edgeCount(picture) {
  let edges = 0;
  for (let y = 0; y < picture.height; y += 1) {
    for (let x = 1; x < picture.width; x += 1) {
      if (Math.abs(luminance(picture, x, y) - luminance(picture, x - 1, y)) > edgeStep) edges += 1;
    }
  }
  return edges;
}

// The squares of 2×2 pixels (on even coordinates) that are not of one
// brightness: none in a picture scaled up from half its size pixel by pixel.
export function detailedSquares(picture) {
  let squares = 0;
  for (let y = 0; y + 1 < picture.height; y += 2) {
    for (let x = 0; x + 1 < picture.width; x += 2) {
      const values = [luminance(picture, x, y), luminance(picture, x + 1, y), luminance(picture, x, y + 1), luminance(picture, x + 1, y + 1)];
      if (Math.max(...values) - Math.min(...values) > edgeStep) squares += 1;
    }
  }
  return squares;
}
