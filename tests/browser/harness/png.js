// Reads the PNG pictures that the browsers take (8 bits per channel, RGB or
// RGBA, not interlaced) into rows of RGBA pixels.
import { inflateSync } from 'node:zlib';

const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the filter of each scanline in place.
function unfilter(data, width, height, channels) {
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y += 1) {
    const type = data[y * (stride + 1)];
    const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x += 1) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][type];
      if (predictor === undefined) throw new Error(`PNG filter type ${type} is unknown`);
      out[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return out;
}

export function decodePng(buffer) {
  if (!buffer.subarray(0, 8).equals(signature)) throw new Error('not a PNG picture');
  let offset = 8;
  let header = null;
  const compressed = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], color: body[9], interlace: body[12] };
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    offset += 12 + length;
  }
  const channelsByColor = { 2: 3, 6: 4 };
  const channels = channelsByColor[header?.color];
  if (header === null || header.depth !== 8 || channels === undefined || header.interlace !== 0) {
    throw new Error(`a PNG picture of a kind not read here: ${JSON.stringify(header)}`);
  }
  const raw = unfilter(inflateSync(Buffer.concat(compressed)), header.width, header.height, channels);
  const rgba = Buffer.alloc(header.width * header.height * 4, 0xff);
  for (let i = 0; i < header.width * header.height; i += 1) raw.copy(rgba, i * 4, i * channels, i * channels + 3);
  return { width: header.width, height: header.height, rgba };
}

// The brightness (0–255) of the pixel at x, y.
export function luminance(picture, x, y) {
  const i = (y * picture.width + x) * 4;
  return 0.299 * picture.rgba[i] + 0.587 * picture.rgba[i + 1] + 0.114 * picture.rgba[i + 2];
}
